import QtQuick
import Velmo

Floater {
    id: root
    objectName: "moveBar"

    property bool vertical: false
    property int handleSize: 0
    property int count: 0
    readonly property int length: 8 + 40 * count + handleSize

    width: vertical ? 49 : length
    height: vertical ? length + 1 : 49

    DragHandle {
        objectName: "dragHandle"
        x: root.vertical ? 0 : 2
        y: 2
        width: root.vertical ? root.width : root.handleSize
        height: root.vertical ? root.handleSize : root.height - y
        visible: root.handleSize > 0
    }

    Grid {
        objectName: "mainWindow"
        x: 6 + (root.vertical ? 0 : root.handleSize)
        y: 7 + (root.vertical ? root.handleSize : 0)
        columns: root.vertical ? 1 : 12
        spacing: 4
    }
}
