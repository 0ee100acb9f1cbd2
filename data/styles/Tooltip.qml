import QtQuick
import Velmo

Rectangle {
    property alias text: label.text
    property point pointer
    // Over the pointer even where there is room below it.
    property bool above: false

    x: Math.max(0, Math.min(pointer.x + 12, parent.width - width - Theme.small))
    y: !above && pointer.y + 20 + height < parent.height ? pointer.y + 20 : Math.max(0, pointer.y - height - Theme.gap)
    z: 1
    width: label.width + 2 * Theme.gap
    height: label.height + Theme.padding
    radius: Theme.small
    color: Theme.well
    border.color: Theme.line

    Paragraph {
        id: label
        anchors.centerIn: parent
        width: Math.min(Math.ceil(implicitWidth), 320)
        font.pixelSize: Theme.fontSmall
    }
}
