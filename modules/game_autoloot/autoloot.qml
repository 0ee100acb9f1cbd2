import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    id: root
    objectName: "autolootWindow"

    title: "Autoloot"
    image: "/modules/game_autoloot/images/autoloot"
    implicitWidth: 760
    implicitHeight: 500
    minimumBodyWidth: 560
    minimumBodyHeight: 250

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Panel {
            Layout.fillWidth: true
            implicitHeight: 52

            Rectangle { objectName: "statusStripe"; x: 1; y: 1; width: 4; height: parent.height - 2; radius: 2 }
            Rectangle { id: dot; objectName: "statusDot"; x: 16; y: 12; width: 10; height: 10; radius: 5 }
            Label { objectName: "statusLabel"; x: 34; y: 8; font.pixelSize: Theme.fontLarge; font.weight: Font.Bold }
            Label { objectName: "statusHint"; x: 34; y: 29; width: toggle.x - x - Theme.gap; color: Theme.quiet; font.pixelSize: Theme.fontSmall }
            ALSwitch { id: toggle; objectName: "toggleButton"; x: parent.width - width - 10; anchors.verticalCenter: parent.verticalCenter }
        }

        RowLayout {
            Layout.fillHeight: false
            spacing: Theme.gap

            Label { text: "Modo:"; color: Theme.quiet }
            PageButton { objectName: "modeAllButton"; text: "Tudo" }
            PageButton { objectName: "modeListButton"; text: "Somente a lista" }
            Item { Layout.fillWidth: true }
        }

        RowLayout {
            spacing: Theme.gap

            ColumnLayout {
                Layout.fillWidth: false
                Layout.preferredWidth: 270
                spacing: Theme.small

                Label { objectName: "listTitle"; font.weight: Font.Bold; color: Theme.gold }
                Rectangle {
                    objectName: "listUsageBg"
                    property real ratio: 0
                    Layout.fillWidth: true
                    implicitHeight: 6
                    radius: 3
                    color: Theme.well
                    border.color: Theme.faintLine

                    Rectangle { objectName: "listUsage"; width: Math.floor(parent.width * parent.ratio); height: parent.height; radius: parent.radius }
                }
                Well {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    List { objectName: "listPanel"; anchors.fill: parent; anchors.margins: Theme.small; spacing: Theme.tiny; row: ALRow {} }
                    EmptyNotice { objectName: "emptyLabel"; visible: text !== "" }
                }
                Button { objectName: "clearButton"; Layout.fillWidth: true; text: "Limpar"; danger: true }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.small

                RowLayout {
                    spacing: Theme.small

                    SearchField { objectName: "searchEdit"; Layout.fillWidth: true; implicitWidth: 120 }
                    Button { objectName: "searchButton"; text: "Buscar" }
                    PageButton { objectName: "filterName"; text: "Nome" }
                    PageButton { objectName: "filterId"; text: "ID" }
                }
                Paragraph { objectName: "resultsInfo"; Layout.fillWidth: true; font.pixelSize: Theme.fontSmall }
                Well {
                    objectName: "resultsScroll"
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    List { objectName: "resultsPanel"; anchors.fill: parent; anchors.margins: Theme.small; grid: true; spacing: Theme.small; row: ALResult {} }
                }
                RowLayout {
                    Layout.fillHeight: false
                    spacing: Theme.gap

                    Button { objectName: "pagerPrev"; text: "Anterior" }
                    Label { objectName: "pagerLabel"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; color: Theme.quiet }
                    Button { objectName: "pagerNext"; text: "Proxima" }
                }
            }
        }
    }
}
