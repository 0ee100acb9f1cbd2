import QtQuick
import Velmo

// The faces that the layouts use most, drawn once out of sight with every letter a window is likely to show, so that
// Qt has made their glyphs before a window's first frame needs them. Qt makes a glyph for each quarter of a pixel at
// which it starts, and copies the face's whole picture of glyphs for each one it adds in a frame, so a frame takes one
// face at one quarter: `step` goes from 0 to `steps`.
Item {
    property int step: 0
    readonly property var faces: [
        [Theme.fontNormal, Font.DemiBold], [Theme.fontSmall, Font.DemiBold], [Theme.fontSmall, Font.Normal],
        [Theme.fontNormal, Font.Normal], [Theme.fontTiny, Font.DemiBold], [Theme.fontTiny, Font.Normal],
        [Theme.fontLarge, Font.DemiBold], [Theme.fontTiny, Font.Bold]
    ]
    readonly property int steps: faces.length * 4
    readonly property var face: faces[Math.min(Math.floor(step / 4), faces.length - 1)]

    // Behind the root, and a pixel wide: the pixel shows the blank before the letters.
    z: -1
    width: 1
    height: 1
    clip: true

    Text {
        visible: step < steps
        leftPadding: (step % 4) / 4
        textFormat: Text.PlainText
        font.family: Theme.font
        font.pixelSize: face[0]
        font.weight: face[1]
        text: "  !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~"
              + "ÁÀÂÃÉÊÍÓÔÕÚÇáàâãéêíóôõúç•·–—…×"
    }
}
