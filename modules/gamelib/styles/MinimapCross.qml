import QtQuick
import Velmo

MinimapPin {
    width: 11
    height: 11
    floor: map?.floor ?? 0
    placed: false

    Picture {
        anchors.fill: parent
        image: "/images/game/minimap/cross"
    }
}
