import QtQuick
import Velmo

MainWindow {
    id: root
    objectName: "dungeonSystemWindow"

    // The info page of one dungeon, in place of the list.
    property bool infoPage: false

    title: "Dungeons lendarias"
    image: "/modules/game_dungeonsystem/images/portal"
    implicitWidth: 360

    Column {
        width: parent.width
        spacing: Theme.gap

        // Above the pictures, so that a small screen reaches them without scrolling.
        Row {
            objectName: "controls"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap
        }

        Column {
            objectName: "pages"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 0
        }
    }
}
