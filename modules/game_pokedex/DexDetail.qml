import QtQuick
import QtQuick.Layouts
import Velmo

Panel {
    EmptyNotice { objectName: "placeholder" }

    ColumnLayout {
        objectName: "content"
        anchors.fill: parent
        anchors.margins: Theme.padding
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.padding

            Well {
                objectName: "portrait"
                implicitWidth: 124
                implicitHeight: 124

                CreatureView {
                    objectName: "bigCreature"
                    anchors.fill: parent
                    anchors.margins: 10
                }
            }

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                spacing: 3

                Heading { objectName: "dexName"; Layout.fillWidth: true; font.pixelSize: 18 }
                DexDetailLine { objectName: "dexNumber" }

                Row {
                    spacing: Theme.small

                    Badge { objectName: "type1" }
                    Badge { objectName: "type2" }

                    Badge {
                        objectName: "stateTag"

                        property int registration: 0

                        text: ["NAO REGISTRADO", "VISTO", "CAPTURADO"][registration]
                        color: [Theme.idle, "#6390f0", Theme.success][registration]
                        textColor: [Theme.text, "#ffffff", "#0a1320"][registration]
                    }
                }

                DexDetailLine { objectName: "expLabel" }
                DexDetailLine { objectName: "evoLabel"; color: Theme.text }
                DexDetailLine { objectName: "catchLabel" }
                ProgressBar { objectName: "pityTrack"; Layout.fillWidth: true; implicitHeight: 6 }
            }
        }

        Flow {
            objectName: "forms"
            Layout.fillWidth: true
            spacing: Theme.small
        }

        TabBar {
            Layout.fillWidth: true

            Tab { objectName: "tabStatus"; text: "Status" }
            Tab { objectName: "tabMoves"; text: "Moves" }
            Tab { objectName: "tabEvo"; text: "Evolucao" }
            Tab { objectName: "tabDrops"; text: "Drops" }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScrollArea {
                objectName: "pageStatus"
                anchors.fill: parent
                spacing: Theme.small

                DexStatRow { objectName: "statHp"; text: "Vida"; color: Theme.success }
                DexStatRow { objectName: "statAtk"; text: "Ataque"; color: Theme.failure }
                DexStatRow { objectName: "statSpa"; text: "Atq. Esp"; color: "#ee8130" }
                DexStatRow { objectName: "statDef"; text: "Defesa"; color: "#6390f0" }
                DexStatRow { objectName: "statSpd"; text: "Def. Esp"; color: "#96d9d6" }
                DexStatRow { objectName: "statSpe"; text: "Veloc."; color: Theme.gold }
                Caption { text: "HIDDEN ABILITY"; topPadding: Theme.gap }
                Label { objectName: "abilityName"; width: parent.width; color: Theme.gold; font.weight: Font.DemiBold }
                Paragraph { objectName: "abilityDesc"; width: parent.width; font.pixelSize: Theme.fontSmall }
                Caption { text: "HABILIDADES DE CAMPO"; topPadding: Theme.gap }
                Paragraph { objectName: "fieldLabel"; width: parent.width }
            }

            Item {
                objectName: "pageMoves"
                anchors.fill: parent

                // Over the columns of the rows, which keep to the right edge.
                Caption { x: 6; text: "NV" }
                Caption { x: 56; text: "MOVE" }
                Caption { x: movesList.width - 182; text: "TIPO" }
                Caption { x: movesList.width - 110; text: "PODER" }
                Caption { x: movesList.width - 64; text: "RECARGA" }

                List {
                    id: movesList
                    objectName: "movesList"
                    anchors.fill: parent
                    anchors.topMargin: 18
                    spacing: 0
                    emptyText: "Nenhuma move conhecida."
                    row: DexMoveRow {}
                }
            }

            Item {
                objectName: "pageEvo"
                anchors.fill: parent

                List {
                    objectName: "evoList"
                    anchors.fill: parent
                    row: DexEvoRow {}
                }

                Label {
                    objectName: "evoNotice"
                    anchors.centerIn: parent
                    height: 18
                    color: Theme.hint
                }
            }

            Item {
                objectName: "pageDrops"
                anchors.fill: parent

                List {
                    objectName: "dropsList"
                    anchors.fill: parent
                    grid: true
                    row: DexDropCell {}
                }

                EmptyNotice {
                    objectName: "dropsEmpty"
                    text: "Este pokemon nao deixa itens."
                }
            }
        }
    }
}
