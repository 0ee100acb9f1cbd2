import QtQuick
import Velmo

// A button that shows only a picture; its text is its tooltip.
Rectangle {
    id: root

    property string text
    property alias image: icon.image
    property int iconSize: Math.min(width, height) - 10
    // Without a plate until the pointer is on it.
    property bool flat: false

    implicitWidth: Theme.controlHeight
    implicitHeight: implicitWidth
    radius: Theme.radius - 1
    color: Ui.pressed ? Theme.panel : Ui.hovered && enabled ? Theme.hovered : flat ? "transparent" : Theme.raised
    border.color: Ui.isOn ? Theme.gold : flat ? "transparent" : Theme.line
    Ui.tooltip: text
    Ui.cursor: Qt.PointingHandCursor
    Ui.onClicked: {}

    Picture {
        id: icon
        anchors.centerIn: parent
        width: root.iconSize
        height: width
        opacity: root.enabled ? 1 : 0.35
    }
}
