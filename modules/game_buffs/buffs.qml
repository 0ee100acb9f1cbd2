import QtQuick
import Velmo

// Further effects go into a second column, so that they stay clear of the team bar below.
Grid {
    objectName: "buffPanel"
    rows: 4
    flow: Grid.TopToBottom
    spacing: Theme.small
}
