import QtQuick
import Velmo

// A key with its value, or the heading of a section.
Rectangle {
    id: root

    property bool isSection: false
    property alias key: key.text
    property alias value: value.text
    property alias valueColor: value.color

    implicitHeight: 22
    radius: Theme.small
    color: isSection ? "transparent" : Theme.panel

    Label {
        id: key
        x: root.isSection ? 0 : Theme.gap
        width: Math.min(implicitWidth, root.width - Theme.large)
        height: root.height
        color: root.isSection ? Theme.gold : Theme.quiet
        font.weight: root.isSection ? Font.DemiBold : Font.Normal
    }
    Label {
        id: value
        objectName: "value"
        x: key.x + key.width + Theme.gap
        width: root.width - x - Theme.gap
        height: root.height
        visible: !root.isSection
        horizontalAlignment: Text.AlignRight
    }
}
