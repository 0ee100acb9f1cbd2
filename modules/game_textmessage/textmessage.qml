import QtQuick
import Velmo

Item {
    id: root
    objectName: "messagesPanel"

    property Item bottomPanel
    property bool phone: false

    anchors.fill: parent
    // Windows report their failures here, so they must not cover it.
    z: 1

    ScreenLine {
        objectName: "privateLabel"
        y: Math.round(root.height * 0.16)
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
        // Below the hotbar and the move bar and left of the combo button, where it hides only the chat's tabs.
        // A phone has buttons among those, so there it lies lower.
        y: Math.min(root.bottomPanel && root.bottomPanel.visible ? root.bottomPanel.y + (root.phone ? 40 : 5) : root.height - 64,
                    root.height - height - Theme.gap)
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
