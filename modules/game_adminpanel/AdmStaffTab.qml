import QtQuick
import QtQuick.Layouts
import Velmo

AdmTab {
    minimumHeight: 380

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.small

            RowLayout {
                Layout.fillWidth: true
                Label { objectName: "staffCount"; Layout.fillWidth: true; color: Theme.quiet; font.pixelSize: Theme.fontSmall }
                AdmButton { objectName: "staffRefresh"; text: "Atualizar" }
            }
            Well {
                Layout.fillWidth: true
                Layout.fillHeight: true
                List { objectName: "staffList"; anchors.fill: parent; anchors.margins: Theme.small; emptyText: "Nenhum membro da equipe."; row: AdmStaffRow {} }
            }
        }

        ColumnLayout {
            Layout.preferredWidth: 200
            Layout.maximumWidth: 200
            Layout.fillHeight: true
            spacing: Theme.small

            Caption { text: "PERSONAGEM" }
            TextField { objectName: "staffName"; Layout.fillWidth: true; placeholderText: "Nome do personagem" }
            Caption { text: "NOVO CARGO" }
            AdmChoice { objectName: "role1"; Layout.fillWidth: true; text: "1  Treinador" }
            AdmChoice { objectName: "role2"; Layout.fillWidth: true; text: "2  Ajudante" }
            AdmChoice { objectName: "role3"; Layout.fillWidth: true; text: "3  Suporte" }
            AdmChoice { objectName: "role4"; Layout.fillWidth: true; text: "4  Diretor" }
            AdmChoice { objectName: "role5"; Layout.fillWidth: true; text: "5  Dono" }
            AdmButton { objectName: "staffApply"; armedText: "Confirmar?"; Layout.fillWidth: true; text: "Aplicar cargo"; primary: true }
            Item { Layout.fillHeight: true }
            // What each rank opens in this panel; the server checks every command again.
            Panel {
                Layout.fillWidth: true
                implicitHeight: ranks.implicitHeight + 2 * Theme.gap

                Paragraph {
                    id: ranks
                    x: Theme.gap
                    y: Theme.gap
                    width: parent.width - 2 * Theme.gap
                    color: Theme.quiet
                    font.pixelSize: Theme.fontSmall
                    text: "Suporte: expulsar e banir.\nDiretor: moedas, criar itens e pokemon, editor, castelos, servidor e esta aba.\nDono: premium, taxas, Rude e Donate.\nSo da para dar cargos ate o seu."
                }
            }
        }
    }
}
