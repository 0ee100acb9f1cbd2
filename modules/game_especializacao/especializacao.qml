import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    id: root
    objectName: "especializacao"

    readonly property bool narrow: width < 900
    // On the smallest screens the two side lists give way, so that the detail keeps its room.
    readonly property bool tight: width < 700
    readonly property int sideWidth: tight ? 172 : narrow ? 210 : 240

    title: "Especializacoes"
    image: "/modules/game_especializacao/images/icon"
    implicitWidth: 920
    implicitHeight: 500
    minimumBodyWidth: 600
    minimumBodyHeight: 430

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.padding

            ColumnLayout {
                Layout.preferredWidth: root.sideWidth
                Layout.fillWidth: false
                Layout.fillHeight: true
                spacing: Theme.gap

                Paragraph { objectName: "currentLabel"; Layout.fillWidth: true; font.weight: Font.DemiBold }
                Well {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    List {
                        objectName: "specList"
                        anchors.fill: parent
                        anchors.margins: Theme.small
                        spacing: Theme.small
                        emptyText: "Nenhuma especializacao oferecida."
                        row: EspSpecRow {}
                    }
                }
            }
            Panel {
                Layout.fillWidth: true
                Layout.fillHeight: true

                EmptyNotice { objectName: "noDetail"; text: "Escolha uma especializacao na lista."; visible: false }
                ColumnLayout {
                    objectName: "detail"
                    anchors.fill: parent
                    anchors.margins: Theme.padding
                    spacing: Theme.gap

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.padding

                        Picture { objectName: "specIcon"; implicitWidth: root.narrow ? 56 : 72; implicitHeight: implicitWidth }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: Theme.tiny

                            Paragraph { objectName: "specName"; Layout.fillWidth: true; color: Theme.gold; font.pixelSize: root.narrow ? Theme.fontLarge : Theme.fontHuge; font.weight: Font.Bold }
                            Label { objectName: "specTypes"; Layout.fillWidth: true; color: Theme.quiet; elide: Text.ElideRight }
                        }
                    }
                    Paragraph { objectName: "specDesc"; Layout.fillWidth: true }
                    Paragraph { objectName: "rankInfo"; Layout.fillWidth: true; color: Theme.success; font.weight: Font.DemiBold }
                    Separator { Layout.fillWidth: true }
                    Paragraph { objectName: "reqTitle"; Layout.fillWidth: true; font.weight: Font.DemiBold }
                    List {
                        objectName: "reqList"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        row: EspReqRow {}
                    }
                    Button { objectName: "actionButton"; Layout.fillWidth: true; primary: true }
                }
            }
            ColumnLayout {
                Layout.preferredWidth: root.sideWidth
                Layout.fillWidth: false
                Layout.fillHeight: true
                spacing: Theme.gap

                Caption { text: "TABELA DE RANKS" }
                Well {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    List {
                        objectName: "ranksList"
                        anchors.fill: parent
                        anchors.margins: Theme.small
                        emptyText: "O servidor nao enviou os ranks."
                        row: EspRankRow {}
                    }
                }
            }
        }
        Label { objectName: "statusLabel"; Layout.fillWidth: true; color: Theme.quiet; elide: Text.ElideRight }
    }
}
