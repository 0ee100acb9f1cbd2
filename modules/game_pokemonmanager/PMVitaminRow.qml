import QtQuick
import Velmo

PMCard {
    id: root

    property alias itemName: itemName.text

    width: parent.width
    height: 40

    Picture { objectName: "picture"; x: 10; y: 4; width: 32; height: 32 }
    PMText { objectName: "name"; x: 50; y: 5 }
    Caption { id: itemName; x: 50; y: 21; color: Theme.hint }
    PMPips { objectName: "pips"; x: 124; y: 15; width: root.width - 500 }

    Row {
        x: root.width - width - Theme.gap

        PMCell { objectName: "value"; width: 64; height: 40 }
        PMCell { objectName: "contribution"; width: 64; height: 40 }
        PMCell { objectName: "nextGain"; width: 72; height: 40 }
        PMCell { objectName: "itemCount"; width: 96; height: 40 }
        PMButton { objectName: "useButton"; y: 7; width: 68; height: 26; text: "USAR" }
    }
}
