import QtQuick
import QtQuick.Layouts
import Velmo

ScrollArea {
    anchors.fill: parent
    spacing: Theme.padding

    Panel {
        width: parent.width
        height: facts.height + 2 * Theme.large

        Picture { x: 20; y: 20; width: 112; height: 112; image: "/game_clans/images/crest" }
        Badge { objectName: "rankLabel"; x: 76 - width / 2; y: 142; color: Theme.gold; textColor: Theme.ink }

        Column {
            id: facts
            x: 156
            y: Theme.large
            width: parent.width - x - Theme.large
            spacing: Theme.gap

            Heading { objectName: "clanName"; width: parent.width; font.pixelSize: Theme.fontHuge }
            Label { objectName: "leaderLabel"; width: parent.width }
            Label { objectName: "membersLabel" }
            Label { objectName: "pointsLabel" }
            Paragraph { objectName: "castlesLabel"; width: parent.width }
            Paragraph { objectName: "bonusLabel"; width: parent.width }
        }
    }

    Caption { text: "AVISO DO CLA" }

    Well {
        width: parent.width
        height: Math.max(motd.height, 104)

        Paragraph { id: motd; objectName: "motdLabel"; width: parent.width; padding: Theme.padding }
    }

    ClForm { name: "motd"; width: parent.width; hint: "Novo aviso para os membros"; action: "Publicar" }
    Separator { width: parent.width }

    RowLayout {
        width: parent.width

        Paragraph { objectName: "dangerHint"; Layout.fillWidth: true; color: Theme.hint; font.pixelSize: Theme.fontSmall }
        Button { objectName: "leaveButton"; implicitWidth: 104 }
        Button { objectName: "disbandButton"; implicitWidth: 104 }
    }
}
