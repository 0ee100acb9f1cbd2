import QtQuick
import Velmo

Card {
    id: root

    border.width: Ui.isOn ? 2 : 1
    radius: Theme.gap
    Ui.cursor: Qt.PointingHandCursor

    Picture {
        id: stage
        y: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        width: 142
        height: 112
        image: "/client_entergame/images/stage"
        opacity: root.Ui.isOn ? 1 : 0.55
    }

    Heading {
        objectName: "initial"
        anchors.centerIn: stage
        anchors.verticalCenterOffset: -6
        color: Theme.gold
        font.pixelSize: 52
    }

    CreatureView {
        objectName: "outfitView"
        anchors.horizontalCenter: parent.horizontalCenter
        y: stage.y + 6
        width: 92
        height: 92
    }

    Column {
        x: Theme.gap
        y: stage.y + stage.height + Theme.tiny
        width: parent.width - 2 * x
        spacing: Theme.tiny

        Heading {
            objectName: "name"
            width: parent.width
            height: 18
            color: root.Ui.isOn ? Theme.gold : "white"
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontTiny
            horizontalAlignment: Text.AlignHCenter
        }

        CharacterDetail { objectName: "levelLabel"; color: Theme.text; font.weight: Font.DemiBold }
        CharacterDetail { objectName: "profLabel" }
        CharacterDetail { objectName: "clanLabel" }
        CharacterDetail { objectName: "worldName"; color: Theme.accent; font.pixelSize: Theme.fontTiny }
    }

}
