import QtQuick
import Velmo

MainWindow {
    objectName: "rankedEnd"
    title: "Fim da partida"
    image: "/images/topbuttons/velmo/ranked"
    implicitWidth: 340

    Column {
        width: parent.width
        spacing: Theme.padding

        RkLine { objectName: "resultLabel"; font.pixelSize: 28; font.weight: Font.Bold }
        RkLine { objectName: "changeLabel"; font.pixelSize: Theme.fontLarge }
        Picture { objectName: "emblem"; width: parent.width; height: 80 }
        RkLine { objectName: "standingLabel"; color: Theme.quiet }
        Button { objectName: "okButton"; width: parent.width; height: 32; primary: true; text: "OK" }
    }
}
