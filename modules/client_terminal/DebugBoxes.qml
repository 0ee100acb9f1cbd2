import QtQuick
import Velmo

// Outlines every widget of `target` that has an id.
Item {
    id: root
    objectName: "debugBoxes"

    property Item target

    function collect(item, boxes) {
        if (item.objectName)
            boxes.push(item.mapToItem(null, 0, 0, item.width, item.height))
        for (let index = 0; index < item.children.length; ++index) {
            if (item.children[index].visible)
                collect(item.children[index], boxes)
        }
        return boxes
    }

    Timer {
        interval: 250
        running: root.target !== null
        repeat: true
        onTriggered: outlines.model = root.collect(root.target, [])
    }

    Repeater {
        id: outlines

        Rectangle {
            required property rect modelData

            x: modelData.x
            y: modelData.y
            width: modelData.width
            height: modelData.height
            color: "transparent"
            border.color: Theme.success
        }
    }
}
