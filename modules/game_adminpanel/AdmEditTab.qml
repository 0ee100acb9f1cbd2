import QtQuick
import QtQuick.Layouts
import Velmo

AdmTab {
    minimumHeight: 520

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        ColumnLayout {
            Layout.preferredWidth: Math.min(190, parent.width * 0.3)
            Layout.maximumWidth: Math.min(190, parent.width * 0.3)
            Layout.fillHeight: true
            spacing: Theme.small

            Caption { text: "EQUIPE DO JOGADOR" }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.small
                TextField { objectName: "editTarget"; Layout.fillWidth: true; implicitWidth: 60; placeholderText: "Personagem" }
                AdmButton { objectName: "editLoad"; text: "Carregar" }
            }
            Well {
                Layout.fillWidth: true
                Layout.fillHeight: true
                List { objectName: "editTeam"; anchors.fill: parent; anchors.margins: Theme.small; emptyText: "Carregue a equipe de um personagem."; row: AdmMonRow {} }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.small

            Panel {
                Layout.fillWidth: true
                Layout.preferredHeight: 56
                CreatureView { objectName: "editPreview"; x: 4; y: 2; width: 52; height: 52 }
                Label { objectName: "editName"; x: 60; y: 9; width: parent.width - x - Theme.gap; font.weight: Font.DemiBold; elide: Text.ElideRight; text: "Escolha um pokemon da equipe" }
                Label { objectName: "editInfo"; x: 60; y: 29; width: parent.width - x - Theme.gap; color: Theme.quiet; font.pixelSize: Theme.fontSmall }
            }
            GridLayout {
                Layout.fillWidth: true
                columns: 4
                columnSpacing: Theme.small
                rowSpacing: 3
                ColumnLayout {
                    Layout.columnSpan: 2
                    Layout.fillWidth: true
                    spacing: 2
                    Caption { text: "ESPECIE" }
                    RowLayout {
                        spacing: Theme.tiny
                        TextField { objectName: "editSpecies"; Layout.fillWidth: true; implicitWidth: 80 }
                        AdmChoice { objectName: "editShiny"; text: "Shiny" }
                    }
                }
                AdmInput { Layout.fillWidth: true; caption: "NIVEL"; fieldId: "editLevel" }
                AdmInput { Layout.fillWidth: true; caption: "BOOST"; fieldId: "editBoost" }
                AdmInput { Layout.fillWidth: true; caption: "NATUREZA"; fieldId: "editNature" }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Caption { text: "SEXO" }
                    RowLayout {
                        spacing: Theme.tiny
                        AdmChoice { objectName: "editSexM"; Layout.fillWidth: true; text: "Macho"; iconOnly: true; image: "/modules/game_adminpanel/images/sexMale"; Ui.tooltip: "Macho" }
                        AdmChoice { objectName: "editSexF"; Layout.fillWidth: true; text: "Femea"; iconOnly: true; image: "/modules/game_adminpanel/images/sexFemale"; Ui.tooltip: "Femea" }
                    }
                }
                AdmInput { Layout.fillWidth: true; caption: "TERA"; fieldId: "editTera" }
                AdmInput { Layout.fillWidth: true; caption: "AMIZADE"; fieldId: "editFriend" }
                AdmInput { Layout.fillWidth: true; caption: "ITEM 1"; fieldId: "editHeld" }
                AdmInput { Layout.fillWidth: true; caption: "ITEM 2"; fieldId: "editHeldY" }
                AdmInput { Layout.fillWidth: true; caption: "ITEM 3"; fieldId: "editHeld3" }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Caption { text: "DEVICE" }
                    AdmChoice { objectName: "editDevice"; Layout.fillWidth: true; text: "Attachment Device" }
                }
            }
            Well {
                Layout.fillWidth: true
                Layout.preferredHeight: stats.implicitHeight + 2 * Theme.gap

                ColumnLayout {
                    id: stats
                    anchors.fill: parent
                    anchors.margins: Theme.gap
                    spacing: 3

                    // Each column's heading is also the button that fills it.
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.small
                        Caption { Layout.preferredWidth: 90; text: "STATUS" }
                        AdmChoice { objectName: "editIv31"; Layout.fillWidth: true; Layout.preferredWidth: 10; height: 22; text: "IV 31" }
                        AdmChoice { objectName: "editEvZero"; Layout.fillWidth: true; Layout.preferredWidth: 10; height: 22; text: "EV 0" }
                        AdmChoice { objectName: "editVitZero"; Layout.fillWidth: true; Layout.preferredWidth: 10; height: 22; text: "Vitaminas 0" }
                        AdmChoice { objectName: "editBonusZero"; Layout.fillWidth: true; Layout.preferredWidth: 10; height: 22; text: "Bonus 0" }
                    }
                    Column { objectName: "editRows"; Layout.fillWidth: true; spacing: 3 }
                    Label { objectName: "editTotals"; Layout.fillWidth: true; color: Theme.quiet; font.pixelSize: Theme.fontSmall; elide: Text.ElideRight }
                }
            }
            Item { Layout.fillHeight: true }
            GridLayout {
                Layout.fillWidth: true
                columns: 3
                columnSpacing: Theme.small
                rowSpacing: Theme.small
                AdmButton { objectName: "editHeal"; Layout.fillWidth: true; text: "Curar" }
                AdmButton { objectName: "editUnexcl"; Layout.fillWidth: true; text: "Tirar exclusivo" }
                AdmButton { objectName: "editMovesAll"; Layout.fillWidth: true; text: "Liberar golpes" }
                AdmButton { objectName: "editMovesLevel"; Layout.fillWidth: true; text: "Golpes por nivel" }
                AdmButton { objectName: "editMovesNone"; armedText: "Confirmar?"; Layout.fillWidth: true; text: "Travar golpes"; danger: true }
                AdmButton { objectName: "editSave"; Layout.fillWidth: true; text: "Salvar"; primary: true }
            }
        }
    }
}
