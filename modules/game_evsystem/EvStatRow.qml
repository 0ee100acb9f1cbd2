import QtQuick
import Velmo

Item {
    id: root

    property bool buttons: true

    width: 150
    height: 20

    TextUI { objectName: "label"; width: 78; color: Theme.quiet }
    TextUI { objectName: "value"; x: 78; width: 32; font.weight: Font.DemiBold }
    TMButton { objectName: "minus"; x: 112; y: 2; width: 16; height: 16; image: "/modules/game_evsystem/interface/returnbutton"; visible: root.buttons; Ui.tooltip: "-1" }
    TMButton { objectName: "plus"; x: 132; y: 2; width: 16; height: 16; image: "/modules/game_evsystem/interface/returnbutton"; turn: 180; visible: root.buttons; Ui.tooltip: "+1" }
}
