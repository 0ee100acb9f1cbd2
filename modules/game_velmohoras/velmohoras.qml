import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    objectName: "velmohoras"

    title: "Recompensas por Tempo"
    image: "/modules/game_velmohoras/images/horas"
    implicitWidth: 560
    minimumBodyHeight: 300

    ColumnLayout {
        width: parent.width
        spacing: Theme.gap

        Label { objectName: "nextPrize"; Layout.fillWidth: true; text: "Aguardando o servidor..."; color: Theme.gold; font.pixelSize: Theme.fontLarge; font.weight: Font.Bold }
        Rectangle {
            id: barBg
            objectName: "barBg"

            property real ratio: 0

            Layout.fillWidth: true
            implicitHeight: 14
            radius: Theme.small
            color: Theme.well
            border.color: Theme.faintLine

            Rectangle {
                objectName: "barFill"
                x: 1
                y: 1
                width: Math.max(1, Math.floor((barBg.width - 2) * barBg.ratio))
                height: barBg.height - 2
                radius: Theme.small - 1
                color: Theme.gold
            }
        }
        Label { objectName: "state"; Layout.fillWidth: true; text: "O tempo jogado aparece aqui assim que o servidor responder."; color: Theme.quiet; font.pixelSize: Theme.fontSmall; elide: Text.ElideRight }

        GridLayout {
            Layout.fillWidth: true
            columns: 4
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap

            VhFigure { caption: "PONTOS"; valueId: "points"; value: "-"; valueColor: Theme.gold }
            VhFigure { caption: "HORAS HOJE"; valueId: "today"; value: "-" }
            VhFigure { caption: "HORAS NO TOTAL"; valueId: "total"; value: "-" }
            VhFigure { caption: "SEQUENCIA"; valueId: "streak"; value: "-" }
            VhFigure { caption: "POR HORA"; valueId: "perHour"; value: "-"; valueColor: Theme.success }
            VhFigure { caption: "PROXIMO MARCO"; valueId: "marco"; value: "-"; Layout.columnSpan: 3 }
        }

        Caption { text: "PREMIOS DA PROXIMA HORA" }
        Well {
            Layout.fillWidth: true
            implicitHeight: Math.max(44, prizes.implicitHeight + 2 * Theme.gap)

            ColumnLayout {
                id: prizes
                objectName: "prizes"
                x: Theme.gap
                y: Theme.gap
                width: parent.width - 2 * Theme.gap
                spacing: Theme.tiny
            }
            EmptyNotice { objectName: "noPrizes"; text: "Nenhum premio informado."; visible: false }
        }
        RowLayout {
            Layout.fillWidth: true

            Paragraph { Layout.fillWidth: true; text: "Cada hora jogada vale pontos; parado, o tempo nao conta."; color: Theme.hint; font.pixelSize: Theme.fontSmall }
            Button { objectName: "hoursShopButton"; text: "Loja de horas"; primary: true }
        }
    }
}
