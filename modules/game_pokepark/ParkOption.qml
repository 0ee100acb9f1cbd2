import QtQuick
import Velmo

// One option: its caption, and its value between two arrows.
Panel {
    id: root

    implicitWidth: 320
    implicitHeight: 40

    Label { objectName: "caption"; x: Theme.padding; width: 90; height: root.height; font.weight: Font.DemiBold; verticalAlignment: Text.AlignVCenter }
    TurnedButton { objectName: "minusbutton"; x: 120; y: 6; image: "/modules/game_pokepark/interface/arrow" }
    Label {
        objectName: "value"
        x: 156
        width: 120
        height: root.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: Theme.gold
        font.weight: Font.DemiBold
        font.pixelSize: Theme.fontLarge
    }
    TurnedButton { objectName: "plusbutton"; x: root.width - width - 8; y: 6; turn: 180; image: "/modules/game_pokepark/interface/arrow" }
}
