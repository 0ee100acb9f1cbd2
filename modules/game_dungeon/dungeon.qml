import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    id: root
    objectName: "dungeonWindow"

    title: "Dungeons"
    image: "/modules/game_dungeon/images/dungeon"
    implicitWidth: 720
    implicitHeight: 500
    minimumBodyWidth: 600
    minimumBodyHeight: 260

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.gap

            Well {
                Layout.fillWidth: true
                Layout.fillHeight: true

                List {
                    objectName: "list"
                    anchors.fill: parent
                    anchors.margins: Theme.small
                    grid: true
                    spacing: Theme.small
                    emptyText: "Nenhuma dungeon disponivel."
                    row: DungeonCard {}
                }
            }

            Panel {
                objectName: "detail"
                Layout.preferredWidth: 250
                Layout.fillHeight: true

                // A short window gives the picture what the texts and the button leave.
                Rectangle {
                    id: artFrame
                    x: Theme.gap
                    y: Theme.gap
                    width: parent.width - 2 * Theme.gap
                    height: Math.max(70, Math.min(150, parent.height - 150))
                    radius: Theme.radius
                    color: Theme.well

                    Picture {
                        objectName: "art"
                        anchors.fill: parent
                        anchors.margins: 2
                        fillMode: Image.PreserveAspectCrop
                    }
                }

                Column {
                    x: Theme.gap
                    y: artFrame.y + artFrame.height + 12
                    width: parent.width - 2 * Theme.gap
                    spacing: Theme.small

                    Heading {
                        objectName: "name"
                        width: parent.width
                        wrapMode: Text.Wrap
                        color: Theme.gold
                    }

                    Label {
                        objectName: "roomsInfo"
                        width: parent.width
                        elide: Text.ElideRight
                    }

                    Label {
                        objectName: "priceInfo"
                        width: parent.width
                        elide: Text.ElideRight
                    }
                }

                Button {
                    objectName: "enterButton"
                    x: Theme.gap
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: Theme.gap
                    width: parent.width - 2 * Theme.gap
                    primary: true
                    text: "Entrar"
                    image: "/modules/game_dungeon/images/enter"
                    enabled: false
                }
            }
        }

        RowLayout {
            objectName: "bottomBar"
            Layout.fillWidth: true
            spacing: Theme.gap

            Picture {
                image: "/modules/game_dungeon/images/token"
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
            }

            Label {
                objectName: "tokens"
                Layout.fillWidth: true
                color: Theme.gold
                font.weight: Font.DemiBold
            }

            Button {
                objectName: "refreshButton"
                text: "Atualizar"
                image: "/modules/game_dungeon/images/refresh"
            }

            Button {
                objectName: "closeTerminalButton"
                text: "Fechar"
            }
        }
    }
}
