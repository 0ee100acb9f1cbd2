import QtQuick
import Velmo

// One label over its value, half a grid row wide.
Column {
    property alias label: label
    property alias value: value

    y: 3

    Label {
        id: label
        width: parent.width
        elide: Text.ElideRight
        color: Theme.hint
        font.pixelSize: Theme.fontTiny
    }

    Label {
        id: value
        width: parent.width
        elide: Text.ElideRight
        font.pixelSize: Theme.fontSmall
        font.weight: Font.DemiBold
    }
}
