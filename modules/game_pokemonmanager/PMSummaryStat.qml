import QtQuick
import Velmo

Row {
    width: parent.width
    height: 33

    PMText { objectName: "name"; width: 62; height: 33 }
    PMCell { objectName: "value"; width: 42; height: 33; font.pixelSize: Theme.fontLarge }
    PMBar { objectName: "bar"; y: 13; width: parent.width - 266; height: 8 }
    PMCell { objectName: "iv"; width: 62; height: 33 }
    PMCell { objectName: "ev"; width: 66; height: 33 }
    PMCell { objectName: "vit"; width: 34; height: 33 }
}
