import QtQuick
import Velmo

PMPage {
    id: page

    objectName: "friendView"
    titleId: "friendPokemonName"
    subtitle: "Derrote Pokemon juntos para aumentar a amizade."

    PMCard {
        id: card
        objectName: "friendCard"
        y: page.bodyTop
        width: page.width
        height: 152

        PMFrame {
            x: 18
            y: 18
            width: 116
            border.color: card.accent

            Portrait { objectName: "friendPortrait"; x: 8; y: 8; width: 100; height: 100 }
        }

        Caption { x: track.x; y: 22; text: "AMIZADE" }
        PMFigure { objectName: "friendValue"; x: track.x; y: 38; font.pixelSize: 30 }
        PMFigure { objectName: "friendPercent"; anchors.right: track.right; y: 48 }
        PMBar { id: track; objectName: "friendTrack"; x: 152; y: 84; width: parent.width - x - 18; height: 14 }
        PMChip { objectName: "friendStage"; x: track.x; y: 112 }
        PMText { objectName: "friendToStage"; anchors.right: track.right; y: 115 }
    }

    PMSection { y: 212; text: "FAIXAS DE AMIZADE" }
    Row { objectName: "friendLadder"; y: 240; width: page.width; spacing: Theme.small }

    Row {
        y: 340
        spacing: Theme.gap

        PMCard {
            width: page.column(3)
            height: 138
            accent: Theme.ready

            Caption { x: 16; y: 16; text: "BONUS ATUAL" }
            PMFigure { objectName: "friendBonus"; x: 16; y: 44; font.pixelSize: 26 }
            PMText { objectName: "friendBonusNext"; x: 16; y: 106; color: Theme.gold }
        }

        PMCard {
            width: page.column(3)
            height: 138
            accent: "#8fd3ff"

            Caption { x: 16; y: 16; text: "POKEMON DERROTADOS" }
            PMFigure { objectName: "friendKills"; x: 16; y: 44 }
            PMPips { objectName: "friendKillPips"; pipId: "friendKillPip"; count: 2; x: 16; y: 80; width: parent.width - 32 }
            PMText { objectName: "friendNext"; x: 16; y: 106 }
        }

        PMCard {
            width: page.column(3)
            height: 138
            accent: "#ff91c8"

            Caption { x: 16; y: 16; text: "MAIOR AMIZADE DA EQUIPE" }
            PMFigure { objectName: "friendBestName"; x: 16; y: 44; width: parent.width - 28; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 11 }
            PMText { objectName: "friendTeamAvg"; x: 16; y: 106; color: Theme.muted }
        }
    }
}
