import QtQuick
import Velmo

MinimapPin {
    id: pin

    property alias text: label.text

    OutlinedLabel {
        id: label

        readonly property real mapWidth: pin.map ? pin.map.width : 0
        readonly property real mapHeight: pin.map ? pin.map.height : 0
        // A town near an edge keeps its whole name on the map.
        readonly property bool near: pin.x > -width && pin.x < mapWidth + width && pin.y > -height - Theme.large
                                     && pin.y < mapHeight + height

        // Below the town's marks.
        x: near ? Math.max(-pin.x + Theme.tiny, Math.min(-Math.round(width / 2), mapWidth - pin.x - width - Theme.tiny))
                : -Math.round(width / 2)
        y: near ? Math.max(-pin.y + Theme.tiny, Math.min(Theme.gap, mapHeight - pin.y - height - Theme.tiny)) : Theme.gap
        font.pixelSize: Theme.large
    }
}
