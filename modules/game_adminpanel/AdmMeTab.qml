import QtQuick
import QtQuick.Layouts
import Velmo

AdmTab {
    minimumHeight: 380

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        GridLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            columns: 2
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap

            AdmCard {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 10
                title: "Invisivel"
                hint: "Os jogadores deixam de ver voce no mapa e na lista de batalha."
                image: "/modules/game_adminpanel/images/me"
                AdmChoice { objectName: "meGhost"; Layout.fillWidth: true; height: Theme.controlHeight; text: "Invisivel (ghost)" }
            }
            AdmCard {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 10
                title: "Vida"
                hint: "Esconde a sua barra de vida, ou enche a vida de uma vez."
                image: "/modules/game_adminpanel/images/players"
                AdmChoice { objectName: "meHide"; Layout.fillWidth: true; height: Theme.controlHeight; text: "Esconder vida" }
                AdmButton { objectName: "meHeal"; text: "Curar" }
            }
            AdmCard {
                Layout.columnSpan: 2
                Layout.fillWidth: true
                Layout.fillHeight: true
                title: "Aparencia"
                hint: "O numero de um outfit ou o nome de uma especie."
                image: "/modules/game_adminpanel/images/mons"
                TextField { objectName: "lookValue"; Layout.fillWidth: true; placeholderText: "Outfit ou especie" }
                AdmButton { objectName: "lookApply"; text: "Aplicar visual" }
            }
            AdmCard {
                Layout.columnSpan: 2
                Layout.fillWidth: true
                Layout.fillHeight: true
                title: "Efeito"
                hint: "Mostra um efeito na sua posicao; Proximo passa para o numero seguinte."
                image: "/modules/game_adminpanel/images/server"
                TextField { objectName: "effectValue"; Layout.fillWidth: true; placeholderText: "Numero do efeito" }
                AdmButton { objectName: "effectApply"; text: "Mostrar efeito" }
                AdmButton { objectName: "effectNext"; text: "Proximo" }
            }
        }
        Paragraph {
            Layout.fillWidth: true
            color: Theme.hint
            font.pixelSize: Theme.fontSmall
            text: "Os botoes mostram o estado que o servidor mandou; ele muda na proxima atualizacao."
        }
    }
}
