import QtQuick
import Velmo

Floater {
    objectName: "rankedHud"
    anchors.top: parent.top
    // The map reaches under the top bar.
    anchors.topMargin: 8 + (parent?.parent?.topInset ?? 0)
    anchors.horizontalCenter: parent.horizontalCenter
    width: 350
    height: 60

    Label { x: 12; y: 10; text: "Voce"; font.weight: Font.DemiBold }
    Row { objectName: "myDots"; x: 12; y: 34; spacing: Theme.small }
    RkLine { objectName: "matchClock"; x: 120; y: 4; width: 110; height: 26; font.pixelSize: 18; font.weight: Font.Bold }
    Chip { objectName: "forfeitButton"; x: 133; y: 32; width: 84; danger: true; textColor: "white" }

    Label {
        objectName: "opponentName"
        x: 234
        y: 10
        width: 104
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignRight
    }

    Row { objectName: "opponentDots"; x: parent.width - width - 12; y: 34; spacing: Theme.small }
}
