import QtQuick
import Velmo

// A soft edge around its parent, drawn as rings so that it costs no fill.
Item {
    id: root

    property real radius: Theme.radius

    anchors.fill: parent
    z: -1

    Repeater {
        model: 3

        Rectangle {
            required property int index

            anchors.fill: parent
            anchors.margins: -2 * index - 2
            radius: root.radius + 2 * index + 2
            color: "transparent"
            border.width: 2
            border.color: Qt.rgba(0, 0, 0, 0.28 / (1 + 1.5 * index))
        }
    }
}
