import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    id: root
    objectName: "teraMovesWindow"

    // False while the Pokemon shown has no tera moves to list.
    property bool teraShown: false

    title: "Golpes Tera"
    image: "/modules/game_teramoves/images/tera"
    implicitWidth: 680
    implicitHeight: 470
    minimumBodyWidth: 600
    minimumBodyHeight: 400
    titleItems: [
        Label { objectName: "costLabel"; color: Theme.gold; font.weight: Font.DemiBold; Ui.tooltip: "Moeda dos golpes Tera" }
    ]

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Well {
            Layout.preferredWidth: 190
            Layout.fillHeight: true

            Caption { x: Theme.gap; height: 26; text: "EQUIPE" }
            Column {
                objectName: "teamPanel"
                x: 6
                y: 26
                width: parent.width - 12
                spacing: 4
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.small

            Paragraph {
                objectName: "infoLabel"
                Layout.fillWidth: true
                Layout.minimumHeight: 34
                font.weight: Font.DemiBold
            }
            Caption { text: "GOLPES TERA APRENDIDOS"; visible: root.teraShown }
            Column {
                objectName: "learnedPanel"
                Layout.fillWidth: true
                spacing: 4
                visible: root.teraShown
            }
            Caption { text: "GOLPES DO TIPO TERA"; visible: root.teraShown; Layout.topMargin: Theme.small }
            Well {
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: root.teraShown

                List {
                    objectName: "movesPanel"
                    anchors.fill: parent
                    anchors.margins: 6
                    spacing: 4
                    emptyText: "Nenhum golpe Tera deste tipo."
                    row: TMMoveRow {}
                }
            }
            Item { Layout.fillHeight: true; visible: !root.teraShown }
        }
    }
}
