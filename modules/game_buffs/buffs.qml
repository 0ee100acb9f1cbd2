import QtQuick
import Velmo

// Further effects go into a second column, so that they stay clear of the team bar below.
Grid {
    id: root
    objectName: "buffPanel"

    property bool phone: false
    // A phone has its team bar beside them.
    readonly property int rowWidth: phone && parent?.width < 740 ? 132 : 176

    rows: 4
    flow: Grid.TopToBottom
    spacing: Theme.small
    // Below a phone's player card; its map may begin above the screen.
    transform: Translate { x: root.phone ? -4 : 0; y: root.phone ? 10 - (root.parent?.y ?? 0) : 0 }
}
