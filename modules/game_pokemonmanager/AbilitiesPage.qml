import QtQuick
import Velmo

PMPage {
    id: page

    objectName: "abilitiesView"
    titleId: "abilitiesPokemonName"
    subtitle: "Ganhe respeito para liberar as habilidades de campo."

    PMCard {
        objectName: "abilitiesRespectCard"
        y: page.bodyTop
        width: page.width
        height: 70

        Caption { x: 14; y: 10; text: "RESPEITO" }
        PMFigure { objectName: "abilitiesRespect"; x: 14; y: 27; width: 90; font.pixelSize: 24 }
        PMText { objectName: "abilitiesNextUnlock"; x: track.x; y: 14 }
        PMText { objectName: "abilitiesUnlocked"; anchors.right: track.right; y: 14 }

        PMBar {
            id: track

            property var ticks: []

            objectName: "abilitiesRespectTrack"
            x: 110
            y: 40
            width: parent.width - x - 14
            height: 12

            Repeater {
                model: track.ticks

                Rectangle {
                    readonly property bool reached: track.ratio >= modelData

                    objectName: "abilitiesTick" + (index + 1)
                    x: Math.floor(track.width * modelData) - 1
                    width: 2
                    height: track.height
                    color: reached ? "#0c1828" : Theme.gold
                    opacity: reached ? 1 : 0.55
                }
            }
        }
    }

    PMCard {
        id: passive
        objectName: "abilityPassive"
        y: 130
        width: page.width
        height: 66

        PMFrame {
            x: 12
            y: 12
            width: 42

            Picture { anchors.fill: parent; anchors.margins: 9; image: "/game_pokemonmanager/menu/icons/habilidades" }
        }

        Caption { x: 64; y: 8; text: "HABILIDADE PASSIVA" }
        Heading { objectName: "passiveName"; x: 64; y: 22; width: parent.width - 200; color: passive.dimmed ? "#9bb6dc" : "white" }
        Label { objectName: "passiveDesc"; x: 64; y: 43; width: parent.width - 76; color: Theme.quiet; font.pixelSize: Theme.fontSmall; Ui.tooltip: truncated ? text : "" }
        PMChip { objectName: "passiveStatus"; x: parent.width - width - 14; y: 12 }
    }

    Column {
        y: 198
        width: page.width
        spacing: Theme.tiny

        PMSection { objectName: "abilityFieldTitle"; text: "HABILIDADES DE CAMPO" }
        Row { objectName: "abilityField"; width: page.width; spacing: Theme.gap }
        PMSection { objectName: "abilityHeadTitle"; text: "HEADBUTT - ARVORES" }
        Row { objectName: "abilityHeadbuttTrees"; width: page.width; spacing: Theme.gap }
        PMSection { objectName: "abilityOtherTitle"; text: "OUTRAS HABILIDADES" }
        Row { objectName: "abilityOther"; width: page.width; spacing: Theme.gap }
    }
}
