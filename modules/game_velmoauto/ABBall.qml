import QtQuick
import Velmo

Card {
    id: root

    property int carried: 0

    width: 48
    height: 48
    color: Ui.isOn ? "#1a3560" : "#0c1828"
    border.color: Ui.isOn ? Theme.gold : Ui.hovered ? Theme.hint : "#1d3557"
    Ui.cursor: Qt.PointingHandCursor

    ItemView { objectName: "itemIcon"; anchors.fill: parent; anchors.margins: 5 }

    OutlinedLabel {
        objectName: "count"
        x: root.width - width - 4
        y: root.height - height - 2
        text: root.carried > 999 ? "999+" : root.carried
        color: root.carried > 0 ? "white" : Theme.failure
        font.pixelSize: Theme.fontTiny
    }
}
