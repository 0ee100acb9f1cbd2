import QtQuick
import Velmo

Item {
    id: root

    property alias text: label.text
    property alias color: fill.color
    property int value: 0
    property real ratio: 0

    width: parent.width
    height: 18

    Label {
        id: label
        objectName: "label"
        height: root.height
        color: Theme.quiet
    }

    Label {
        objectName: "value"
        x: 56
        width: 42
        height: root.height
        text: root.value
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignRight
    }

    Well {
        id: track
        objectName: "track"
        x: 108
        y: 4
        width: root.width - x
        height: 10
        radius: Theme.small

        Rectangle {
            id: fill
            objectName: "fill"
            x: 1
            y: 1
            width: Math.max(root.value > 0 ? 2 : 0, Math.floor((track.width - 2) * root.ratio))
            height: track.height - 2
            radius: 3
        }
    }
}
