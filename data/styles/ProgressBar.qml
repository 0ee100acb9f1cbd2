import QtQuick
import Velmo

Rectangle {
    id: root

    property real ratio: 0
    property color fillColor: Theme.gold
    property alias text: label.text

    implicitWidth: 120
    implicitHeight: text ? 16 : 8
    radius: Math.min(height / 2, Theme.small)
    color: Theme.well
    border.color: Theme.faintLine

    Rectangle {
        objectName: "fill"
        width: Math.floor(root.width * root.ratio)
        height: root.height
        radius: root.radius
        color: root.fillColor
    }

    OutlinedLabel {
        id: label
        anchors.fill: parent
        font.pixelSize: Theme.fontTiny
        horizontalAlignment: Text.AlignHCenter
    }
}
