import QtQuick
import Velmo

MiniWindow {
    objectName: "rcSoundWindow"
    title: "Musica"
    image: "/images/optionstab/audio"
    resizable: false
    minimized: true
    minimumContentHeight: 16
    contentHeight: 16

    Item {
        objectName: "currentSound"
        anchors.fill: parent

        Label {
            objectName: "value"
            anchors.fill: parent
            color: Theme.quiet
            font.pixelSize: Theme.fontSmall
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
