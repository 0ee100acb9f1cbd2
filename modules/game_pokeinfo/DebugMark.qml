import QtQuick
import Velmo

Item {
    property alias text: label.text

    Rectangle {
        x: -2
        y: -2
        width: 5
        height: 5
        color: "#ff0000"
    }

    Rectangle {
        x: -2
        y: 30
        width: label.width
        height: label.height
        color: "#c0000000"

        OutlinedLabel {
            id: label
            color: "#ffff00"
            font.pixelSize: Theme.fontSmall
        }
    }
}
