import QtQuick
import Velmo

Card {
    id: root
    objectName: "tvRow"

    width: parent?.width ?? 0
    height: 48

    Picture {
        id: live
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        image: "/modules/game_tv/images/live"
    }

    Label {
        objectName: "name"
        x: live.x + live.width + Theme.gap
        y: 7
        width: watch.x - x - Theme.gap
        elide: Text.ElideRight
        font.weight: Font.DemiBold
    }

    Label {
        objectName: "info"
        x: live.x + live.width + Theme.gap
        y: 26
        width: watch.x - x - Theme.gap
        elide: Text.ElideRight
        color: Theme.quiet
        font.pixelSize: Theme.fontSmall
    }

    Button {
        id: watch
        objectName: "watch"
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        height: 26
        primary: true
        text: "Assistir"
        image: "/modules/game_tv/images/watch"
        font.pixelSize: Theme.fontSmall
    }
}
