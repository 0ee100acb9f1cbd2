import QtQuick
import Velmo

Item {
    id: root
    objectName: "messagesPanel"

    property Item bottomPanel
    property bool phone: false

    // Over the map between the side panels; the module stacks it under them and under every window.
    anchors.fill: parent
    anchors.topMargin: parent.topInset ?? 0
    anchors.leftMargin: parent.leftInset ?? 0
    anchors.rightMargin: parent.rightInset ?? 0

    // In the top band, under the status line, and clear of the speech over the middle of the map.
    ScreenLine {
        objectName: "privateLabel"
        y: root.phone ? Math.round(root.height * 0.16) : status.y + 30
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
        // A band of its own at the top of the map, clear of the chat, the hotbar and the move bar. A phone has
        // its buttons there, so there it lies over the chat's tabs.
        y: root.phone ? Math.min(root.bottomPanel && root.bottomPanel.visible ? root.bottomPanel.y - root.y + 40 : root.height - 64,
                                 root.height - height - Theme.gap)
                      : Theme.gap + 3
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
