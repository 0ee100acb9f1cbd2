import QtQuick
import Velmo

// An offer of the market, or one of the player's own with its fate.
Rectangle {
    // Tighter lines on a short screen, for a third offer to show.
    property bool compact: false

    width: parent ? parent.width : 280
    height: compact ? 42 : 52
    radius: Theme.radius
    color: Theme.panel
    border.color: Theme.line

    PhoneGoods { x: 6; anchors.verticalCenter: parent.verticalCenter }
    Label {
        objectName: "name"
        x: 48
        y: compact ? 2 : 5
        width: button.x - x - Theme.small
        font.weight: Font.DemiBold
        elide: Text.ElideRight
    }
    Label {
        objectName: "price"
        x: 48
        y: compact ? 15 : 20
        width: button.x - x - Theme.small
        color: Theme.gold
        font.pixelSize: Theme.fontSmall
        elide: Text.ElideRight
    }
    Label {
        objectName: "info"
        x: 48
        y: compact ? 27 : 35
        width: button.x - x - Theme.small
        color: Theme.quiet
        font.pixelSize: Theme.fontTiny
        elide: Text.ElideRight
    }
    Button {
        id: button
        objectName: "actionButton"
        x: parent.width - width - Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 76
        padding: Theme.small
        font.pixelSize: Theme.fontSmall
    }
}
