import QtQuick
import Velmo

// Its parts stack from the top in the order the module adds them, and the card fits its height to them.
Rectangle {
    id: root
    objectName: "lookCard"

    width: 270
    height: parts.implicitHeight + 2 * border.width
    radius: Theme.radius
    color: Theme.glass
    border.width: 2
    border.color: Theme.gold
    clip: true
    Ui.solid: true
    Ui.content: parts

    Column {
        id: parts
        x: root.border.width
        y: root.border.width
        width: root.width - 2 * root.border.width
    }
}
