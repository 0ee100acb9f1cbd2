import QtQuick
import QtQuick.Layouts
import Velmo

ColumnLayout {
    anchors.fill: parent
    spacing: Theme.gap

    Row {
        spacing: Theme.padding

        Picture { width: 40; height: 40; image: "/game_clans/images/bank" }
        Heading { objectName: "bankLabel"; height: 40; color: Theme.gold; font.pixelSize: Theme.fontHuge }
    }

    RowLayout {
        spacing: Theme.large

        ClForm { name: "donate"; hint: "Quanto doar"; action: "Doar" }
        ClForm { name: "withdraw"; hint: "Quanto sacar"; action: "Sacar" }
    }

    Caption { text: "MOVIMENTACOES"; Layout.topMargin: Theme.small }
    ClList { objectName: "logList"; emptyText: "Nenhuma movimentacao ainda."; row: ClLogRow {} }
}
