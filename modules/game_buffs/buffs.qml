import QtQuick
import Velmo

// Further effects go into a second column, so that they stay clear of the team bar below.
Grid {
    objectName: "buffPanel"

    property bool phone: false
    // A phone has its team bar beside them.
    readonly property int rowWidth: phone && parent.width < 740 ? 132 : 176

    rows: 4
    flow: Grid.TopToBottom
    spacing: Theme.small
}
