import QtQuick
import Velmo

MainWindow {
    objectName: "rankedFound"
    title: "Ranked 1v1"
    image: "/images/topbuttons/velmo/ranked"
    implicitWidth: 340

    Column {
        width: parent.width
        spacing: Theme.padding

        RkLine { text: "PARTIDA ENCONTRADA!"; color: Theme.gold; font.pixelSize: Theme.fontHuge; font.weight: Font.Bold }
        Picture { objectName: "emblem"; width: parent.width; height: 80 }
        RkLine { objectName: "opponentLabel"; font.pixelSize: Theme.fontLarge }
        RkLine { objectName: "timerLabel"; color: Theme.quiet }

        Row {
            spacing: Theme.gap

            Button { objectName: "acceptButton"; width: 154; height: 32; primary: true }
            Button { objectName: "declineButton"; width: 154; height: 32; text: "Recusar" }
        }
    }
}
