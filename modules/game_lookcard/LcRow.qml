import QtQuick
import Velmo

// The module sets the heights: the value wraps, and the row is a little taller.
Rectangle {
    objectName: "row"
    width: parent?.width ?? 0
    height: 18
    color: "#0c1828"

    Label {
        objectName: "label"
        x: Theme.gap
        y: 2
        width: 72
        elide: Text.ElideRight
        color: Theme.hint
        font.pixelSize: Theme.fontSmall
    }

    Label {
        objectName: "value"
        x: 84
        y: 2
        width: parent.width - x - Theme.gap
        height: 15
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        lineHeightMode: Text.FixedHeight
        lineHeight: 14
        horizontalAlignment: lineCount > 1 ? Text.AlignLeft : Text.AlignRight
        font.pixelSize: Theme.fontSmall
    }
}
