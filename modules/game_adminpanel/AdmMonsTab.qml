import QtQuick
import QtQuick.Layouts
import Velmo

AdmTab {
    minimumHeight: 480

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        ColumnLayout {
            Layout.preferredWidth: Math.min(190, parent.width * 0.3)
            Layout.maximumWidth: Math.min(190, parent.width * 0.3)
            Layout.fillHeight: true
            spacing: Theme.small

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.small
                TextField { objectName: "monSearch"; Layout.fillWidth: true; implicitWidth: 60; placeholderText: "Especie"; image: "/images/ui/search" }
                AdmButton { objectName: "monSearchButton"; text: "Buscar" }
            }
            Well {
                Layout.fillWidth: true
                Layout.fillHeight: true
                List { objectName: "monList"; anchors.fill: parent; anchors.margins: Theme.small; emptyText: "Busque uma especie (vazio = todas)."; row: AdmMonRow {} }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.small

            Panel {
                Layout.fillWidth: true
                Layout.preferredHeight: 60
                CreatureView { objectName: "monPreview"; x: 4; y: 2; width: 56; height: 56 }
                Label { objectName: "monName"; x: 66; anchors.verticalCenter: parent.verticalCenter; width: parent.width - x - shiny.width - 2 * Theme.gap; font.pixelSize: Theme.fontLarge; font.weight: Font.DemiBold; elide: Text.ElideRight; text: "Escolha uma especie" }
                AdmChoice { id: shiny; objectName: "monShiny"; x: parent.width - width - Theme.gap; anchors.verticalCenter: parent.verticalCenter; text: "Shiny"; image: "/modules/game_adminpanel/images/mons" }
            }
            GridLayout {
                Layout.fillWidth: true
                columns: 4
                columnSpacing: Theme.small
                rowSpacing: Theme.small
                AdmInput { Layout.fillWidth: true; caption: "NIVEL"; fieldId: "monLevel"; placeholder: "100" }
                AdmInput { Layout.fillWidth: true; caption: "BOOST"; fieldId: "monBoost"; placeholder: "0" }
                AdmInput { Layout.fillWidth: true; caption: "QTD. SELVAGEM"; fieldId: "spawnCount"; placeholder: "1" }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Caption { text: "SELVAGEM" }
                    AdmButton { objectName: "spawnButton"; Layout.fillWidth: true; text: "Invocar" }
                }
                AdmInput { Layout.fillWidth: true; caption: "PARA O JOGADOR"; fieldId: "ballTarget"; placeholder: "Vazio = voce" }
                AdmInput { Layout.fillWidth: true; caption: "NATUREZA"; fieldId: "ballNature"; placeholder: "Aleatoria" }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Caption { text: "SEXO" }
                    RowLayout {
                        spacing: Theme.tiny
                        AdmChoice { objectName: "sexR"; Layout.fillWidth: true; text: "Aleatorio"; iconOnly: true; image: "/modules/game_adminpanel/images/sexRandom"; Ui.tooltip: "Aleatorio" }
                        AdmChoice { objectName: "sexM"; Layout.fillWidth: true; text: "Macho"; iconOnly: true; image: "/modules/game_adminpanel/images/sexMale"; Ui.tooltip: "Macho" }
                        AdmChoice { objectName: "sexF"; Layout.fillWidth: true; text: "Femea"; iconOnly: true; image: "/modules/game_adminpanel/images/sexFemale"; Ui.tooltip: "Femea" }
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Caption { text: "DESTINO" }
                    RowLayout {
                        spacing: Theme.tiny
                        AdmChoice { objectName: "ballToTeam"; Layout.fillWidth: true; text: "Equipe" }
                        AdmChoice { objectName: "ballToDepot"; Layout.fillWidth: true; text: "Deposito" }
                    }
                }
            }
            Well {
                Layout.fillWidth: true
                Layout.preferredHeight: attributes.implicitHeight + 2 * Theme.gap

                ColumnLayout {
                    id: attributes
                    anchors.fill: parent
                    anchors.margins: Theme.gap
                    spacing: Theme.small

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.small
                        Caption { Layout.preferredWidth: 96; text: "ATRIBUTOS" }
                        Caption { Layout.fillWidth: true; Layout.preferredWidth: 10; text: "IV" }
                        Caption { Layout.fillWidth: true; Layout.preferredWidth: 10; text: "EV" }
                        Caption { Layout.fillWidth: true; Layout.preferredWidth: 10; text: "BONUS" }
                    }
                    Column { objectName: "statRows"; Layout.fillWidth: true; spacing: 3 }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.small
                        AdmButton { objectName: "attrPerfect"; text: "IV 31 em tudo" }
                        AdmButton { objectName: "attrClear"; text: "Limpar" }
                        Item { Layout.fillWidth: true }
                        AdmButton { objectName: "ballButton"; text: "Dar pokemon"; primary: true }
                    }
                }
            }
            Paragraph {
                Layout.fillWidth: true
                color: Theme.hint
                font.pixelSize: Theme.fontSmall
                text: "IV vazio = aleatorio e pode passar de 31; EV e bonus vazios = 0. O bonus soma direto no status final."
            }
            Item { Layout.fillHeight: true }
        }
    }
}
