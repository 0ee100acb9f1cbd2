import QtQuick
import Velmo

// A selectable list of `TextRow`s in a well.
List {
    selectable: true
    spacing: Theme.tiny
    row: TextRow {}

    Well {
        anchors.fill: parent
        anchors.margins: -3
        z: -1
    }
}
