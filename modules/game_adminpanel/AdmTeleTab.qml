import QtQuick
import QtQuick.Layouts
import Velmo

AdmTab {
    minimumHeight: 420

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 10
            Layout.fillHeight: true
            spacing: Theme.small

            Caption { text: "COORDENADAS" }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.small
                AdmInput { Layout.fillWidth: true; caption: "X"; fieldId: "posX" }
                AdmInput { Layout.fillWidth: true; caption: "Y"; fieldId: "posY" }
                AdmInput { Layout.fillWidth: true; caption: "Z"; fieldId: "posZ" }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.small
                AdmButton { objectName: "posGo"; Layout.fillWidth: true; text: "Ir"; primary: true }
                AdmButton { objectName: "posFill"; Layout.fillWidth: true; text: "Minha posicao" }
            }
            Caption { text: "ANDAR" }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.small
                AdmButton { objectName: "floorUp"; Layout.fillWidth: true; text: "Subir" }
                AdmButton { objectName: "floorDown"; Layout.fillWidth: true; text: "Descer" }
            }
            Caption { text: "CIDADES" }
            Well {
                Layout.fillWidth: true
                Layout.fillHeight: true
                ScrollArea {
                    anchors.fill: parent
                    anchors.margins: Theme.small
                    Grid { id: towns; objectName: "townList"; width: parent.width; columns: 2; spacing: Theme.small }
                }
                EmptyNotice { text: "O servidor ainda nao mandou as cidades."; visible: towns.children.length === 0 }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 10
            Layout.fillHeight: true
            spacing: Theme.small

            Caption { text: "FAVORITOS" }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.small
                TextField { objectName: "favName"; Layout.fillWidth: true; implicitWidth: 60; placeholderText: "Nome (vazio = Ponto x,y)" }
                AdmButton { objectName: "favAdd"; text: "Salvar aqui" }
            }
            Well {
                Layout.fillWidth: true
                Layout.fillHeight: true
                ScrollArea {
                    anchors.fill: parent
                    anchors.margins: Theme.small
                    Column { id: favs; objectName: "favList"; width: parent.width; spacing: Theme.small }
                }
                EmptyNotice { anchors.topMargin: 3 * Theme.padding; verticalAlignment: Text.AlignTop; text: "Nenhum favorito salvo.\nVa ate um lugar e clique em Salvar aqui."; visible: favs.children.length === 0 }
            }
        }
    }
}
