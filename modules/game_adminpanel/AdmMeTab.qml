import QtQuick
import QtQuick.Layouts
import Velmo

AdmTab {
    minimumHeight: 300

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.small

        Caption { text: "MODO" }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.small
            AdmChoice { objectName: "meGhost"; Layout.fillWidth: true; height: Theme.controlHeight; text: "Invisivel (ghost)" }
            AdmChoice { objectName: "meHide"; Layout.fillWidth: true; height: Theme.controlHeight; text: "Esconder vida" }
            AdmButton { objectName: "meHeal"; Layout.fillWidth: true; text: "Curar" }
        }
        Caption { text: "APARENCIA" }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.small
            TextField { objectName: "lookValue"; Layout.fillWidth: true; placeholderText: "Outfit ou especie" }
            AdmButton { objectName: "lookApply"; text: "Aplicar visual" }
        }
        Caption { text: "EFEITO" }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.small
            TextField { objectName: "effectValue"; Layout.fillWidth: true; placeholderText: "Numero do efeito" }
            AdmButton { objectName: "effectApply"; text: "Mostrar efeito" }
            AdmButton { objectName: "effectNext"; text: "Proximo" }
        }
        Paragraph {
            Layout.fillWidth: true
            color: Theme.hint
            font.pixelSize: Theme.fontSmall
            text: "Os botoes mostram o estado que o servidor mandou; ele muda na proxima atualizacao."
        }
        Item { Layout.fillHeight: true }
    }
}
