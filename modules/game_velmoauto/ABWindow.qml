import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    objectName: "autoBallWindow"

    title: "Auto Ball"
    image: "/game_velmomobile/images/auto_bola_verde"
    implicitWidth: 620
    implicitHeight: 520
    minimumBodyHeight: 330

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.gap

            Button {
                objectName: "toggleButton"
                Layout.fillWidth: true
                text: Ui.isOn ? "AUTO BALL LIGADO  (clique para desligar)  -  Ctrl+Shift+B"
                              : "AUTO BALL DESLIGADO  (clique para ligar)  -  Ctrl+Shift+B"
                textColor: Ui.isOn ? Theme.success : Theme.failure
            }

            Button { objectName: "panelButton"; implicitWidth: 130 }
        }

        RowLayout {
            Caption { Layout.fillWidth: true; text: "BOLA" }
            Label { objectName: "ballName"; Layout.maximumWidth: 400; color: Theme.gold }
        }

        List { objectName: "ballsPanel"; Layout.fillWidth: true; implicitHeight: 48; grid: true; row: ABBall {} }

        RowLayout {
            spacing: Theme.small

            Caption { Layout.rightMargin: Theme.small; text: "CAPTURAR" }
            ABModeChip { objectName: "mode_todos"; text: "Todos" }
            ABModeChip { objectName: "mode_nunca"; text: "Nunca capturei" }
            ABModeChip { objectName: "mode_shiny"; text: "So shiny" }
            ABModeChip { objectName: "mode_lista"; text: "So a lista" }
        }

        Label { objectName: "modeNote"; Layout.fillWidth: true; color: Theme.quiet; font.pixelSize: Theme.fontSmall }
        Separator { Layout.fillWidth: true }

        GridLayout {
            columns: 2
            columnSpacing: Theme.padding
            rowSpacing: Theme.gap

            RowLayout {
                Layout.fillWidth: false
                Layout.preferredWidth: 260

                Caption { objectName: "listTitle"; Layout.fillWidth: true }
                Button { objectName: "clearButton"; text: "Limpar"; danger: true }
            }

            RowLayout {
                spacing: Theme.gap

                SearchField { objectName: "searchEdit"; Layout.fillWidth: true; placeholderText: "Nome ou numero da dex" }
                Button { objectName: "searchButton"; text: "Buscar" }
            }

            Well {
                Layout.fillHeight: true
                Layout.rowSpan: 2
                implicitWidth: 260

                ABInset { objectName: "listPanel"; row: ABRow {} }
                EmptyNotice { objectName: "emptyLabel" }
            }

            Well {
                Layout.fillWidth: true
                Layout.fillHeight: true

                ABInset { objectName: "resultsPanel"; grid: true; row: ABResult {} }
            }

            Paragraph {
                objectName: "resultsInfo"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 30
                color: Theme.quiet
                font.pixelSize: Theme.fontSmall
            }
        }
    }
}
