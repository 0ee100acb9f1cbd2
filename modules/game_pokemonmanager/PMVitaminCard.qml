import QtQuick
import Velmo

PMCard {
    id: root

    property alias itemName: itemName.text

    height: 64

    Picture { objectName: "picture"; x: 10; y: 14; width: 36; height: 36 }
    PMText { id: itemName; x: 52; y: 8 }
    Caption { objectName: "value"; x: 52; y: 25 }
    Caption { objectName: "rule"; x: 52; y: 42; font.pixelSize: 9 }
    PMCell { objectName: "itemCount"; x: root.width - 76; y: 9; width: 68 }
    PMButton { objectName: "useButton"; x: root.width - 76; y: 29; width: 68; height: 26; text: "USAR" }
}
