import QtQuick
import Velmo

// The one arrow picture, turned to point up or down.
Rectangle {
    id: root

    property string text
    property alias image: icon.image
    property real turn: 0

    implicitWidth: 28
    implicitHeight: 28
    radius: Theme.radius - 1
    color: Ui.pressed ? Theme.panel : Ui.hovered ? Theme.hovered : Theme.raised
    border.color: Theme.line
    Ui.tooltip: text
    Ui.cursor: Qt.PointingHandCursor
    Ui.onClicked: {}

    Picture { id: icon; anchors.centerIn: parent; width: 18; height: 18; rotation: root.turn }
}
