import QtQuick
import Velmo

Floater {
    id: root
    objectName: "buffRow"

    property color accent: Theme.gold

    width: parent?.rowWidth ?? 0
    height: 34

    Rectangle {
        objectName: "stripe"
        x: 3
        y: 5
        width: 3
        height: parent.height - 10
        radius: 1
        color: root.accent
    }

    Picture {
        id: icon
        objectName: "icon"
        x: 10
        y: 5
        width: 24
        height: 24
    }

    ItemView {
        objectName: "item"
        anchors.fill: icon
    }

    Label {
        objectName: "name"
        x: back.x
        y: 4
        width: time.x - x - Theme.small
        font.pixelSize: Theme.fontSmall
    }

    Label {
        id: time
        objectName: "time"
        anchors.right: back.right
        y: 4
        font.pixelSize: Theme.fontSmall
        font.weight: Font.DemiBold
    }

    ProgressBar {
        id: back
        objectName: "back"
        x: 40
        y: 22
        width: parent.width - x - Theme.gap
        height: 5
        fillColor: root.accent
    }
}
