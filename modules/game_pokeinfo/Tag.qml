import QtQuick

// A tag's position is the top centre of its health bar; its lines stand above that.
Item {
    id: root

    property int health: 100
    property int barWidth
    property color barColor

    Rectangle {
        objectName: "nameBar"
        x: -root.barWidth / 2
        width: root.barWidth
        height: 5
        visible: root.parent ? root.parent.showBars : false
        color: "#0a0f18"

        Rectangle {
            objectName: "fill"
            x: 1
            y: 1
            width: Math.floor((root.barWidth - 2) * Math.min(root.health, 100) / 100)
            height: 3
            color: root.barColor
        }
    }
}
