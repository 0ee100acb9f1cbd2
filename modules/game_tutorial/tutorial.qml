import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    id: root
    objectName: "tutorialWindow"

    title: "Guia do Servidor"
    image: "/modules/game_tutorial/imgs/guia"
    implicitWidth: 960
    implicitHeight: 540
    minimumBodyWidth: 600
    minimumBodyHeight: 240

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        ColumnLayout {
            Layout.preferredWidth: 260
            Layout.fillWidth: false
            Layout.fillHeight: true
            spacing: Theme.gap

            SearchField { objectName: "searchEdit"; Layout.fillWidth: true; placeholderText: "Buscar no guia..." }
            Well {
                Layout.fillWidth: true
                Layout.fillHeight: true

                ScrollArea {
                    objectName: "pageList"
                    anchors.fill: parent
                    anchors.margins: 6
                    spacing: 2
                }
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.small

            Label {
                objectName: "pageTitle"
                Layout.fillWidth: true
                color: Theme.gold
                font.pixelSize: Theme.fontHuge
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            Label { objectName: "pageCat"; Layout.fillWidth: true; color: Theme.hint; font.pixelSize: Theme.fontSmall }
            // The pictures scroll with the text, so that a small screen keeps the title and the page buttons.
            Well {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 130

                ScrollArea {
                    objectName: "textScroll"
                    anchors.fill: parent
                    anchors.margins: Theme.padding
                    spacing: 6

                    Paragraph { objectName: "pageText"; width: parent.width; color: Theme.text }
                    Row {
                        objectName: "visuals"

                        property bool filled: false

                        width: parent.width
                        height: filled ? 76 : 0
                        visible: filled
                        spacing: Theme.gap
                    }
                    Picture {
                        objectName: "pageImage"

                        property bool filled: false

                        width: parent.width
                        height: filled ? 150 : 0
                        visible: filled
                        fillMode: Image.PreserveAspectFit
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: Theme.small
                spacing: Theme.gap

                Button { objectName: "prevButton"; text: "Anterior" }
                Item { Layout.fillWidth: true }
                Label { objectName: "pageCount"; color: Theme.quiet }
                Item { Layout.fillWidth: true }
                Button { objectName: "nextButton"; text: "Proxima" }
            }
        }
    }
}
