import QtQuick
import Velmo

// One item of the shop: its picture, its quantity and the buttons that change and buy it.
Panel {
    implicitWidth: 68
    implicitHeight: 142

    FuncButton { objectName: "app"; x: 15; y: 6; width: 38; height: 38; framed: true }
    Label { objectName: "name"; x: 2; y: 48; width: parent.width - 4; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.fontTiny; color: Theme.quiet }
    FuncButton { objectName: "minusbutton"; x: 8; y: 71; width: 16; height: 16; image: "/modules/game_token/interface/minus"; Ui.tooltip: "Menos um" }
    TextUI { objectName: "text"; x: 24; y: 68; width: 20; height: 22 }
    FuncButton { objectName: "plusbutton"; x: 44; y: 71; width: 16; height: 16; image: "/modules/game_token/interface/plus"; Ui.tooltip: "Mais um" }
    FuncButton { objectName: "buybutton"; x: 18; y: 104; width: 32; height: 24; image: "/modules/game_token/interface/removebutton"; text: "BUY" }
}
