import QtQuick
import Velmo

// One egg of the shop: its picture and name, its quantity and the buttons that change and buy it.
Panel {
    implicitWidth: 80
    implicitHeight: 111

    FuncButton { objectName: "app"; x: 19; y: 4; width: 42; height: 42; framed: true }
    Label { objectName: "name"; x: 2; y: 46; width: parent.width - 4; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight; font.pixelSize: Theme.fontTiny; color: Theme.quiet }
    FuncButton { objectName: "minusbutton"; x: 4; y: 60; width: 24; height: 24; image: "/modules/game_bossnpc/interface/minus"; Ui.tooltip: "Menos um" }
    TextUI { objectName: "text"; x: 28; y: 61; width: 24; height: 22; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 8 }
    FuncButton { objectName: "plusbutton"; x: 52; y: 60; width: 24; height: 24; image: "/modules/game_bossnpc/interface/plus"; Ui.tooltip: "Mais um" }
    FuncButton { objectName: "buybutton"; x: 5; y: 85; width: 70; height: 24; image: "/modules/game_bossnpc/interface/removebutton"; text: "COMPRAR" }
}
