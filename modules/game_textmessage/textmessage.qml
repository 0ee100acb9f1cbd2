import QtQuick
import Velmo

Item {
    id: root
    objectName: "messagesPanel"

    // Over the map between the side panels; the module stacks it under them and under every window.
    anchors.fill: parent
    anchors.topMargin: parent.messagesTop ?? parent.topInset ?? 0
    anchors.leftMargin: parent.leftInset ?? 0
    anchors.rightMargin: parent.messagesRight ?? parent.rightInset ?? 0

    // In the top band, under the status line, and clear of the speech over the middle of the map.
    ScreenLine {
        objectName: "privateLabel"
        y: status.visible ? status.y + status.height + 6 + Theme.small : status.y
    }

    Column {
        y: Math.round(Math.max(root.height * 0.36 - height / 2, Theme.large))
        width: parent.width
        spacing: Theme.small

        ScreenLine { objectName: "highCenterLabel" }
        ScreenLine { objectName: "middleCenterLabel" }
        ScreenLine { objectName: "lowCenterLabel" }
    }

    ScreenLine {
        id: status
        objectName: "statusLabel"
        // A band of its own at the top of the map, clear of the chat, the hotbar and the move bar.
        y: Theme.gap + 3
        width: Math.min(root.width - 2 * Theme.large, 336)
        font.pixelSize: Theme.fontNormal

        Rectangle {
            anchors.centerIn: parent
            width: status.contentWidth + Theme.large
            height: status.height + 6
            z: -1
            radius: Theme.radius
            color: Theme.glass
            visible: status.text !== ""
        }
    }
}
