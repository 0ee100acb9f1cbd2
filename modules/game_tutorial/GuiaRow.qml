import QtQuick
import Velmo

// A page in the list; the page on view is on.
Rectangle {
    id: root

    property alias text: label.text
    property int guiaIndex: -1

    width: parent.width
    height: 26
    radius: Theme.small
    color: Ui.isOn ? Theme.hovered : Ui.hovered ? Theme.panel : "transparent"
    border.color: activeFocus ? Theme.line : "transparent"
    Ui.focusable: true
    Ui.cursor: Qt.PointingHandCursor

    Label {
        id: label
        x: 12
        width: parent.width - x - Theme.small
        anchors.verticalCenter: parent.verticalCenter
        color: root.Ui.isOn ? Theme.gold : Theme.text
        elide: Text.ElideRight
    }
}
