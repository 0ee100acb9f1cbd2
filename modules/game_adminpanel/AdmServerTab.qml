import QtQuick
import QtQuick.Layouts
import Velmo

AdmTab {
    minimumHeight: 400

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.small

        Caption { text: "AVISO PARA TODOS" }
        TextField { objectName: "bcText"; Layout.fillWidth: true; placeholderText: "Texto do aviso" }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.small
            AdmButton { objectName: "bcRed"; Layout.fillWidth: true; text: "Vermelho"; textColor: Theme.failure }
            AdmButton { objectName: "bcWhite"; Layout.fillWidth: true; text: "Branco"; textColor: "white" }
            AdmButton { objectName: "bcGreen"; Layout.fillWidth: true; text: "Verde"; textColor: Theme.success }
        }
        Caption { text: "SERVIDOR" }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.small
            AdmButton { objectName: "srvSave"; Layout.fillWidth: true; text: "Salvar servidor" }
            AdmButton { objectName: "srvClean"; armedText: "Confirmar?"; Layout.fillWidth: true; text: "Limpar mapa"; danger: true }
        }
        Caption { text: "TAXAS" }
        Well {
            Layout.fillWidth: true
            Layout.fillHeight: true
            ScrollArea {
                anchors.fill: parent
                anchors.margins: Theme.small
                Column { id: rates; objectName: "rateList"; width: parent.width; spacing: Theme.small }
            }
            EmptyNotice { text: "O servidor nao mandou taxas."; visible: rates.children.length === 0 }
        }
    }
}
