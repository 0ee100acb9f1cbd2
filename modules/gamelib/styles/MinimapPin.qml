import QtQuick
import Velmo

// Stays centred over a tile of a `Minimap`, and shows while the camera is on its floor.
Item {
    property point tile
    property int floor
    property int fromZoom: -100
    property bool placed: true
    readonly property Item map: parent?.map ?? null

    x: map ? Math.round((map.width - width) / 2 + (tile.x - map.center.x) * map.tileSize) : 0
    y: map ? Math.round((map.height - height) / 2 + (tile.y - map.center.y) * map.tileSize) : 0
    visible: placed && map !== null && floor === map.floor && parent.zoom >= fromZoom
}
