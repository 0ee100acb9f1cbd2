import QtQuick
import Velmo

// One card of the roulette; the window moves it and lights the one at the marker.
Rectangle {
    id: root

    y: 6
    width: 84
    height: 100
    radius: Theme.radius
    color: Theme.panel
    border.width: 2
    border.color: "#1d3557"

    Portrait { objectName: "portrait"; x: (root.width - width) / 2; y: 6; width: 64; height: 64 }
    Label {
        objectName: "name"
        x: 3
        y: 74
        width: root.width - 6
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.fontSmall
        elide: Text.ElideRight
    }
}
