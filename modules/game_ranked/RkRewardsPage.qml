import QtQuick
import QtQuick.Layouts
import Velmo

ColumnLayout {
    anchors.fill: parent
    spacing: Theme.gap

    List {
        objectName: "rewardList"
        Layout.fillWidth: true
        Layout.fillHeight: true
        emptyText: "Nenhuma recompensa anunciada."
        row: RkRewardRow {}
    }

    Caption { text: "PREMIOS DOS PRIMEIROS COLOCADOS" }
    Paragraph { objectName: "topRewards"; Layout.fillWidth: true; color: Theme.gold }
    Paragraph { objectName: "rewardNote"; Layout.fillWidth: true; color: Theme.hint; font.pixelSize: Theme.fontSmall }
}
