import QtQuick
import Velmo

Panel {
    id: root

    property bool enough: false

    height: 40
    border.color: enough ? Theme.readyLine : "#5A2C2C"

    AccentStrip { objectName: "materialAccent"; color: count.color }
    ProfessionItem { objectName: "material"; x: 9; y: 4 }
    Label { objectName: "materialName"; x: 48; width: count.x - x - Theme.small; height: 40 }

    Label {
        id: count
        objectName: "materialCount"
        x: root.width - width - 10
        height: 40
        color: root.enough ? Theme.ready : Theme.warning
        font.weight: Font.Bold
    }
}
