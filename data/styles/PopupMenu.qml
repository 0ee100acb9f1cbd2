import QtQuick
import QtQuick.Layouts
import Velmo

Item {
    id: root

    property point origin
    property int minimumWidth: 120

    anchors.fill: parent
    Ui.content: options

    Item {
        objectName: "backdrop"
        anchors.fill: parent
    }

    Panel {
        x: Math.max(0, Math.min(root.origin.x, root.width - width))
        y: Math.max(0, Math.min(root.origin.y, root.height - height))
        width: Math.max(root.minimumWidth, options.implicitWidth + 2 * Theme.small)
        height: Math.min(options.implicitHeight + 2 * Theme.small, root.height - Theme.gap)
        color: Theme.window
        border.color: Theme.line

        Shadow {}

        ScrollArea {
            anchors.fill: parent
            anchors.margins: Theme.small

            ColumnLayout {
                id: options
                width: parent.width
                spacing: 0
            }
        }
    }
}
