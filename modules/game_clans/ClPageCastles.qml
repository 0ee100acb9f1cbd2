import QtQuick
import QtQuick.Layouts
import Velmo

Item {
    anchors.fill: parent

    List {
        id: castles
        objectName: "castleList"
        width: Math.round(parent.width * 0.42)
        height: parent.height
        spacing: Theme.gap
        emptyText: "Nenhum castelo no mundo."
        row: ClCastleCard {}
    }

    Well {
        anchors.fill: parent
        anchors.leftMargin: castles.width + Theme.gap

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.gap
            spacing: 6

            Heading { objectName: "guardTitle"; Layout.fillWidth: true }
            Paragraph { objectName: "guardHint"; Layout.fillWidth: true; color: Theme.quiet; font.pixelSize: Theme.fontSmall }
            ClList { objectName: "guardList"; row: ClPairRow {} }
        }
    }
}
