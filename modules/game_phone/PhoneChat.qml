import QtQuick
import Velmo

// A chat of the list: who, the last message and when, what is unread and whether the other one is online.
Rectangle {
    width: parent ? parent.width : 260
    height: 48
    radius: Theme.radius
    color: Ui.hovered ? Theme.raised : Theme.panel
    Ui.cursor: Qt.PointingHandCursor
    Ui.onClicked: {}

    PhoneAvatar { objectName: "avatar"; x: 6; anchors.verticalCenter: parent.verticalCenter }
    Rectangle {
        objectName: "dot"
        x: 32
        y: 30
        width: 10
        height: 10
        radius: 5
        border.color: Theme.panel
        border.width: 2
    }
    Label {
        objectName: "name"
        x: 48
        y: 6
        width: time.x - x - Theme.small
        font.weight: Font.DemiBold
        elide: Text.ElideRight
    }
    Label {
        id: time
        objectName: "time"
        x: parent.width - width - Theme.gap
        y: 6
        color: Theme.quiet
        font.pixelSize: Theme.fontTiny
    }
    Label {
        objectName: "last"
        x: 48
        y: 25
        width: badge.x - x - Theme.small
        color: Theme.quiet
        font.pixelSize: Theme.fontSmall
        elide: Text.ElideRight
    }
    Badge {
        id: badge
        objectName: "badge"
        x: parent.width - width - Theme.gap
        y: 25
        color: Theme.failure
    }
}
