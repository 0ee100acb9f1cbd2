import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    id: root
    objectName: "jornadaWindow"

    title: "Jornada do Treinador"
    image: "/images/topbuttons/velmo/shieldstar"
    implicitWidth: 900
    implicitHeight: 490
    minimumBodyWidth: 600
    minimumBodyHeight: 300

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.gap

            RowLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Theme.gap

                ColumnLayout {
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: 112
                    spacing: Theme.small

                    Well {
                        Layout.preferredWidth: 112
                        Layout.preferredHeight: 112

                        CreatureView { objectName: "retrato"; anchors.fill: parent; anchors.margins: 8 }
                    }
                    Label {
                        objectName: "professor"
                        Layout.preferredWidth: 112
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.gold
                        font.weight: Font.DemiBold
                        elide: Text.ElideRight
                    }
                }
                Well {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    ScrollArea {
                        anchors.fill: parent
                        anchors.margins: Theme.gap

                        Paragraph { objectName: "fala"; width: parent.width; color: Theme.text; font.pixelSize: Theme.fontLarge }
                    }
                }
            }
            Panel {
                Layout.fillWidth: true
                Layout.preferredHeight: mission.implicitHeight + 2 * Theme.padding

                ColumnLayout {
                    id: mission
                    anchors.fill: parent
                    anchors.margins: Theme.padding
                    spacing: Theme.small

                    Label {
                        objectName: "tituloMissao"
                        Layout.fillWidth: true
                        color: Theme.gold
                        font.pixelSize: Theme.fontLarge
                        font.weight: Font.DemiBold
                        elide: Text.ElideRight
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.gap

                        JornadaBarra { objectName: "barraFundo"; Layout.fillWidth: true; Layout.preferredHeight: 12 }
                        Label { objectName: "progressoTexto"; Layout.minimumWidth: 56; horizontalAlignment: Text.AlignRight; color: Theme.quiet }
                    }
                    Paragraph { objectName: "dica"; Layout.fillWidth: true; color: Theme.quiet }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.small

                        Picture { image: "/modules/game_jornada/images/premio"; Layout.preferredWidth: 18; Layout.preferredHeight: 18 }
                        Paragraph { objectName: "premio"; Layout.fillWidth: true; color: Theme.success }
                    }
                    // A narrow window puts the action button on a line of its own.
                    GridLayout {
                        Layout.fillWidth: true
                        Layout.topMargin: Theme.small
                        columns: mission.width < 460 ? 2 : 4
                        columnSpacing: Theme.gap
                        rowSpacing: Theme.small

                        CheckBox { objectName: "mostrarQuadro"; text: "Mostrar quadro na tela" }
                        Button { objectName: "guiaButton"; text: "Abrir guia"; image: "/modules/game_jornada/images/guia" }
                        Item { Layout.fillWidth: true }
                        Button { objectName: "botaoAcao"; primary: true; Layout.minimumWidth: 150 }
                    }
                }
            }
        }
        Well {
            Layout.preferredWidth: 280
            Layout.fillHeight: true

            Caption { x: Theme.gap; height: 28; text: "MISSOES" }
            ScrollArea {
                objectName: "lista"
                anchors.fill: parent
                anchors.margins: 6
                anchors.topMargin: 28
                spacing: 2
            }
        }
    }
}
