import QtQuick
import Velmo

PMPage {
    id: page

    objectName: "dashboardView"
    title: "RESUMO"
    subtitleId: "dashboardTeamCount"

    PMCard {
        id: hero
        objectName: "dashboardHero"
        y: page.bodyTop
        width: 310
        height: 354

        PMFrame {
            objectName: "dashboardPortrait"
            x: 14
            y: 14
            width: 116
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.well }
                GradientStop { position: 1; color: Qt.darker(hero.accent, 2.6) }
            }

            Portrait { objectName: "dashboardIcon"; x: 8; y: 8; width: 100; height: 100 }
        }

        Column {
            x: 142
            y: 16
            spacing: 6

            Caption { objectName: "dashboardSlotTag" }
            PMFigure { objectName: "dashboardName"; width: 160; height: 24; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 11 }

            Row {
                spacing: Theme.gap

                Heading { objectName: "dashboardLevel"; height: 20; color: Theme.gold }
                PMChip { objectName: "dashboardBoost"; Ui.tooltip: "Boost" }
            }

            PMChip { objectName: "dashboardInUse"; text: "EM CAMPO"; textColor: Theme.ready }
        }

        Row {
            x: 14
            y: 144
            spacing: 6

            Picture { objectName: "dashboardTypeBadge1"; width: 72; height: 20 }
            Picture { objectName: "dashboardTypeBadge2"; width: 72; height: 20 }
            Picture {
                objectName: "dashboardTypeBadge3"
                width: 72
                height: 20
                Ui.tooltip: "Tipo Tera: o pokemon ganhou esse tipo (fraquezas, resistencias e golpes)"
            }
        }

        PMText { objectName: "dashboardNature"; x: 14; y: 176; width: 286; color: Theme.text }
        PMText { objectName: "dashboardTera"; x: 14; y: 196; width: 286 }
        Separator { x: 14; y: 222; width: 282 }

        Column {
            x: 14
            y: 234
            width: 282
            spacing: 13

            PMGauge { name: "dashboardHP"; caption: "HP" }
            PMGauge { name: "dashboardFriend"; caption: "AMIZADE" }
            PMGauge { name: "dashboardEV"; caption: "EVs" }
        }
    }

    PMCard {
        id: grade
        objectName: "dashboardGradeBox"
        x: hero.width + Theme.gap
        y: page.bodyTop
        width: page.width - x
        height: 88

        Caption { x: 14; y: 10; text: "QUALIDADE DOS IVs" }
        PMFigure { objectName: "dashboardGradePercent"; x: 14; y: 25; font.pixelSize: 26 }
        PMText { objectName: "dashboardGradeRating"; x: 14; y: 62 }

        Repeater {
            model: 6

            Item {
                required property int index

                x: grade.width - 8 - (6 - index) * 40
                y: 18

                PMBar { objectName: "dashboardIVFill" + (parent.index + 1); x: 3; y: 10; width: 34; height: 16; rotation: -90 }
                PMColumnTitle { objectName: "dashboardIVTag" + (parent.index + 1); y: 42; width: 40; font.pixelSize: 9 }
            }
        }
    }

    PMCard {
        x: grade.x
        y: grade.y + grade.height + Theme.gap
        width: grade.width
        height: hero.y + hero.height - y
        accent: "#55aaff"

        Caption { x: 14; y: 12; text: "ATRIBUTOS BASE" }
        PMText { objectName: "dashboardBST"; x: 122; y: 11; color: Theme.gold }

        Row {
            x: parent.width - width - Theme.gap
            y: 12

            PMColumnTitle { width: 62; text: "IV" }
            PMColumnTitle { width: 66; text: "EV" }
            PMColumnTitle { width: 34; text: "VIT" }
        }

        Separator { x: 14; y: 34; width: parent.width - 28 }
        Column { objectName: "dashboardStats"; x: 14; y: 42; width: parent.width - 22; spacing: Theme.tiny }
    }

    Row {
        y: hero.y + hero.height + Theme.gap
        spacing: Theme.gap

        PMTile { objectName: "dashboardTileHeld"; width: page.column(4); label: "HELD ITEM"; icon: "held" }
        PMTile { objectName: "dashboardTileEquip"; width: page.column(4); label: "MEGA STONE"; icon: "held" }
        PMTile { objectName: "dashboardTileMoves"; width: page.column(4); label: "MOVES"; icon: "moves" }
        PMTile { objectName: "dashboardTilePassive"; width: page.column(4); label: "PASSIVA"; icon: "habilidades" }
    }
}
