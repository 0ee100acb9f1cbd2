import QtQuick
import Velmo

// A slider whose id is an option's key, after the label that shows its value.
Item {
    id: root

    property string key
    property alias minimum: slider.minimum
    property alias maximum: slider.maximum

    width: parent.width
    height: 26

    Label {
        objectName: root.key + "Label"
        width: slider.x - Theme.gap
        height: parent.height
        opacity: enabled ? 1 : 0.45
    }

    Slider {
        id: slider
        objectName: root.key
        anchors.right: parent.right
        height: parent.height
        width: 190
    }
}
