import QtQuick
import Velmo

// A touch button: one of the module's pictures, with its name below where there is room.
Rectangle {
    id: root

    property string icon
    property string image: "/game_velmomobile/images/" + icon
    property string text
    property bool captioned: height >= 34

    width: 44
    height: 38
    radius: Theme.radius
    color: Ui.pressed ? Theme.hovered : Theme.glass
    border.color: Ui.isOn ? Theme.gold : Theme.line
    Ui.tooltip: captioned ? "" : text
    Ui.onClicked: {}

    Column {
        anchors.centerIn: parent
        opacity: root.enabled ? 1 : 0.35

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(24, root.height - (root.captioned ? 16 : 8))
            height: width
            image: root.image
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.text
            font.pixelSize: 9
            font.weight: Font.DemiBold
            visible: root.captioned
        }
    }
}
