import QtQuick
import Velmo

// A group of the phone menu.
Rectangle {
    id: root

    property alias text: label.text
    property alias image: icon.image

    width: parent.width
    height: 38
    radius: Theme.radius
    color: Ui.isOn || Ui.pressed ? Theme.raised : "transparent"
    border.color: Ui.isOn ? Theme.gold : Theme.faintLine

    Picture {
        id: icon
        x: 6
        anchors.verticalCenter: parent.verticalCenter
        width: 26
        height: 26
    }

    Label {
        id: label
        anchors { fill: parent; leftMargin: 40; rightMargin: Theme.small }
        color: root.Ui.isOn ? Theme.gold : Theme.text
        font.weight: Font.DemiBold
    }
}
