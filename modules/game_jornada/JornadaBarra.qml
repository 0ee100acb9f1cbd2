import QtQuick
import Velmo

// The track of a progress bar; its `barra` takes the inner width times its ratio, rounded down.
Rectangle {
    radius: 3
    color: Theme.well
    border.color: Theme.faintLine

    Rectangle {
        objectName: "barra"

        property real ratio: 0

        x: 1
        y: 1
        width: Math.floor((parent.width - 2) * ratio)
        height: parent.height - 2
        radius: 2
        color: "#4fa3ff"
    }
}
