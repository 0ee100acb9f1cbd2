import QtQuick
import QtQuick.Layouts
import Velmo

// The account's transactions, a filter by currency, and the statement.
Panel {
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.padding
        spacing: Theme.gap

        Row {
            spacing: Theme.small
            Chip { objectName: "filterAll"; text: "Todas" }
            Chip { objectName: "filterGold"; text: "Gold" }
            Chip { objectName: "filterRuderevuv"; text: "RudeRevuv" }
            Chip { objectName: "filterDonate"; text: "Donate" }
        }
        Well {
            Layout.fillWidth: true
            Layout.fillHeight: true

            List {
                objectName: "historyPanel"
                anchors.fill: parent
                anchors.margins: Theme.small
                emptyText: "Nenhuma transacao encontrada."
                row: PBHistoryRow {}
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Caption { text: "Pasta:" }
            TextField { objectName: "exportDir"; Layout.fillWidth: true }
            Button { objectName: "exportBrowse"; text: "Procurar" }
            Button { objectName: "exportPdf"; text: "Salvar PDF"; primary: true }
        }
    }
}
