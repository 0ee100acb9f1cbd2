import QtQuick
import Velmo

// A house to rent; the player's own has a green border.
Rectangle {
    property bool mine: false

    width: parent ? parent.width : 280
    height: 56
    radius: Theme.radius
    color: Theme.panel
    border.color: mine ? "#5fd35f" : Theme.line
    border.width: mine ? 2 : 1

    Label {
        objectName: "name"
        x: Theme.gap
        y: 5
        width: mark.x - x - Theme.small
        font.weight: Font.DemiBold
        elide: Text.ElideRight
    }
    Label {
        objectName: "info"
        x: Theme.gap
        y: 21
        width: mark.x - x - Theme.small
        color: Theme.quiet
        font.pixelSize: Theme.fontSmall
        elide: Text.ElideRight
    }
    Label {
        objectName: "price"
        x: Theme.gap
        y: 37
        width: mark.x - x - Theme.small
        font.pixelSize: Theme.fontSmall
        font.weight: Font.DemiBold
        elide: Text.ElideRight
    }
    // The two buttons stand one above the other, so that the texts keep the row's width.
    Button {
        id: mark
        objectName: "markButton"
        x: parent.width - width - Theme.gap
        y: 4
        width: 70
        implicitHeight: 22
        padding: Theme.small
        font.pixelSize: Theme.fontSmall
        text: "Mapa"
    }
    Button {
        id: action
        objectName: "actionButton"
        x: parent.width - width - Theme.gap
        y: parent.height - height - 4
        width: 70
        implicitHeight: 22
        padding: Theme.small
        font.pixelSize: Theme.fontSmall
    }
}
