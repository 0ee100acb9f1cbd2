import QtQuick
import Velmo

// Two label and value cells side by side.
Rectangle {
    id: root
    objectName: "grid"
    width: parent?.width ?? 0
    height: 34
    color: "#0c1828"

    LcGridCell {
        x: Theme.gap
        width: root.width / 2 - 2 * Theme.gap
        label.objectName: "label1"
        value.objectName: "value1"
    }

    LcGridCell {
        x: root.width / 2 + Theme.gap
        width: root.width / 2 - 2 * Theme.gap
        label.objectName: "label2"
        value.objectName: "value2"
    }
}
