import QtQuick
import Velmo

// A column's caption; a click sorts by it.
Rectangle {
    id: root

    property alias text: label.text
    // 1 rising, -1 falling, 0 not sorted by this column.
    property int sorted: 0
    // Its share of the header's width.
    property real share: 0.2

    width: parent.width * share
    height: parent.height
    radius: Theme.tiny
    color: Ui.hovered ? Theme.hovered : "transparent"
    Ui.cursor: Qt.PointingHandCursor

    Label {
        id: label
        x: Theme.small
        width: root.width - x - (mark.visible ? mark.width + Theme.small : 0)
        height: root.height
        color: root.sorted !== 0 ? Theme.gold : Theme.quiet
        font.pixelSize: Theme.fontSmall
        font.weight: Font.DemiBold
    }

    Picture {
        id: mark
        x: label.x + Math.min(label.implicitWidth, label.width) + Theme.small
        anchors.verticalCenter: parent.verticalCenter
        width: 8
        height: 8
        visible: root.sorted !== 0
        image: root.sorted > 0 ? "/images/ui/up" : "/images/ui/down"
    }
}
