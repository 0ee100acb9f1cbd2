import QtQuick
import Velmo

// A round picture of a player: the initial of the name on the colour of the phone ID.
Rectangle {
    property alias text: initial.text

    width: 34
    height: 34
    radius: width / 2

    Label {
        id: initial
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        color: "white"
        font.pixelSize: Theme.fontLarge
        font.weight: Font.Bold
    }
}
