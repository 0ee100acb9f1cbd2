import QtQuick
import Velmo

// Divides its parent: what lies below it is as high as its bottom margin.
ResizeBorder {
    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    value: anchors.bottomMargin
    minimum: 100
    maximum: parent.height - 200
    inverted: true
    onResized: value => anchors.bottomMargin = value
}
