import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    objectName: "missions"

    title: "Missoes Diarias"
    image: "/modules/game_missions/images/icon"
    implicitWidth: 760
    implicitHeight: 540
    minimumBodyWidth: 600
    minimumBodyHeight: 470

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.padding

            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.tiny

                Label { objectName: "pointsLabel"; color: Theme.gold; font.pixelSize: Theme.fontLarge; font.weight: Font.Bold }
                Label { objectName: "subtitleLabel"; Layout.fillWidth: true; color: Theme.quiet; font.pixelSize: Theme.fontSmall; elide: Text.ElideRight }
            }
            Label { objectName: "timerLabel"; color: Theme.quiet; font.weight: Font.DemiBold }
        }
        TabBar {
            Layout.fillWidth: true

            Tab { objectName: "tabMissions"; text: "Missoes" }
            Tab { objectName: "tabShop"; text: "Loja de pontos" }
        }
        ColumnLayout {
            objectName: "missionsPage"
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.gap

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                implicitHeight: cards.implicitHeight

                ColumnLayout {
                    id: cards
                    objectName: "cards"
                    width: parent.width
                    spacing: Theme.gap
                }
                EmptyNotice { objectName: "noMissionsLabel"; text: "Nenhuma missao para hoje."; visible: false }
            }
            Panel {
                Layout.fillWidth: true
                implicitHeight: bonusRow.implicitHeight + 2 * Theme.gap

                RowLayout {
                    id: bonusRow
                    anchors.fill: parent
                    anchors.margins: Theme.gap
                    spacing: Theme.padding

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: Theme.tiny

                        Paragraph { objectName: "bonusLabel"; Layout.fillWidth: true; font.weight: Font.DemiBold }
                        Label { objectName: "rerollLabel"; Layout.fillWidth: true; color: Theme.quiet; font.pixelSize: Theme.fontSmall }
                    }
                    Button { objectName: "bonusButton"; primary: true; Layout.preferredWidth: 150 }
                }
            }
        }
        Well {
            objectName: "shopPage"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: false

            List {
                objectName: "shopList"
                anchors.fill: parent
                anchors.margins: Theme.small
                emptyText: "A loja de pontos esta vazia."
                row: MsShopRow {}
            }
        }
    }
}
