import QtQuick
import Velmo

// The Emperium's health. The module sets the widths of the fill and of the trail behind it.
Rectangle {
    id: root
    objectName: "bossBar"

    // Too narrow for the castle and the owner on one line: the castle keeps it.
    readonly property bool narrow: width < 300

    width: 340
    height: 62
    radius: Theme.radius
    color: Theme.glass
    border.color: Theme.line

    Label {
        objectName: "title"
        x: 8
        y: 6
        width: (root.narrow ? parent.width - 8 : owner.x - Theme.gap) - x
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
        color: Theme.gold
        font.pixelSize: Theme.fontNormal
        font.weight: Font.Bold
    }

    Label {
        id: owner
        objectName: "owner"
        anchors.right: parent.right
        anchors.rightMargin: 8
        y: 7
        width: Math.min(implicitWidth, 150)
        visible: !root.narrow
        elide: Text.ElideRight
        color: Theme.quiet
        font.pixelSize: Theme.fontSmall
    }

    Rectangle {
        objectName: "frame"
        x: 8
        y: 26
        width: parent.width - 16
        height: 28
        radius: 4
        color: Theme.well
        border.color: Theme.frame

        Rectangle {
            objectName: "trail"
            x: 2
            y: 2
            width: 0
            height: parent.height - 4
            radius: 3
            color: Theme.gold
        }

        Rectangle {
            objectName: "fill"
            x: 2
            y: 2
            width: 0
            height: parent.height - 4
            radius: 3
            color: "#c9372f"
        }

        OutlinedLabel {
            objectName: "value"
            anchors.centerIn: parent
            color: "white"
            font.pixelSize: Theme.fontNormal
            font.weight: Font.DemiBold
        }
    }
}
