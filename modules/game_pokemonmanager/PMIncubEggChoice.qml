import QtQuick
import Velmo

PMChoice {
    width: 128
    height: 44

    ItemView { objectName: "item"; x: 3; y: 6; width: 30; height: 30 }
    Portrait { objectName: "poke"; x: 14; y: 17; width: 26; height: 26 }
    PMText { objectName: "name"; x: 42; y: 7; width: 84 }
    Caption { objectName: "sub"; x: 42; y: 24; width: 84; font.pixelSize: 9 }
}
