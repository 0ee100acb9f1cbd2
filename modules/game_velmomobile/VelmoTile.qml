import QtQuick
import Velmo

// An entry of the phone menu.
Rectangle {
    property alias text: label.text
    property alias image: icon.image

    width: parent.tileWidth
    height: 80
    radius: Theme.radius
    color: Ui.pressed ? Theme.hovered : Theme.panel
    border.color: Theme.line

    Picture {
        id: icon
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gap
        width: 38
        height: 38
    }

    Label {
        id: label
        anchors { fill: parent; margins: Theme.tiny; topMargin: 48 }
        font.pixelSize: Theme.fontSmall
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
