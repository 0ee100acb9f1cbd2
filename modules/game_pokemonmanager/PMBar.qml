import QtQuick
import Velmo

// `extra` is a second share after the first, for what is pending or free.
Rectangle {
    id: root

    property real ratio: 0
    property real extra: 0
    property color fillColor: "#3a6ea5"

    height: 6
    radius: Math.min(height / 2, Theme.small)
    color: Theme.well

    Rectangle {
        width: Math.floor(root.width * (root.ratio + root.extra))
        height: root.height
        radius: root.radius
        color: Theme.gold
        visible: root.extra > 0
    }

    Rectangle {
        objectName: "fill"
        width: Math.floor(root.width * root.ratio)
        height: root.height
        radius: root.radius
        color: root.fillColor
    }
}
