import QtQuick
import QtQuick.Layouts
import Velmo

// A sheet in the middle of the window, which veils the rest.
Rectangle {
    id: root

    default property alias contents: column.data
    property size sheetSize

    anchors.fill: parent
    color: Theme.alpha(Theme.window, 0.85)
    Ui.solid: true

    Panel {
        anchors.centerIn: parent
        width: Math.min(root.sheetSize.width, root.width)
        height: Math.min(root.sheetSize.height, root.height)
        color: Theme.window
        border.color: Theme.alpha(Theme.gold, 0.6)

        ColumnLayout { id: column; anchors.fill: parent; anchors.margins: Theme.padding; spacing: Theme.gap }
    }
}
