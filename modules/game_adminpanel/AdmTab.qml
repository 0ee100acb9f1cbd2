import QtQuick
import Velmo

// A tab's page: it scrolls once the window is smaller than what it needs.
ScrollArea {
    id: root

    default property alias body: content.data
    property int minimumHeight: 430

    anchors.fill: parent

    Item {
        id: content
        width: parent.width
        height: Math.max(root.height, root.minimumHeight)
    }
}
