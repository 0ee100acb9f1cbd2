import QtQuick
import Velmo

Button {
    id: root

    implicitHeight: 30
    color: Ui.hovered && !Ui.isOn ? Theme.panel : "transparent"
    border.width: 0
    textColor: Ui.isOn ? "white" : Theme.quiet

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 2
        color: Theme.gold
        visible: root.Ui.isOn
    }
}
