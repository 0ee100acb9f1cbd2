import QtQuick
import Velmo

Item {
    id: root

    property alias label: label.text
    property int iv: 0

    width: 146
    height: 15

    Caption { id: label; objectName: "label"; height: root.height }
    ProgressBar {
        x: 32
        y: 4
        width: 92
        height: 7
        ratio: Math.min(1, root.iv / 31)
        fillColor: root.iv >= 31 ? Theme.gold : root.iv >= 20 ? Theme.success : root.iv >= 10 ? "#e8c050" : Theme.failure
    }
    Label { objectName: "value"; x: root.width - width; height: root.height; text: root.iv; color: root.iv >= 31 ? Theme.gold : Theme.text; font.pixelSize: Theme.fontTiny }
}
