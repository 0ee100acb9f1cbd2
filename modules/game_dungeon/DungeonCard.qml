import QtQuick
import Velmo

// A dungeon on the terminal: its banner, its name, and its rooms and price, or "Em breve".
Card {
    id: root
    objectName: "dungeonCard"

    // The player's tokens fall short of the price.
    property bool dear: false

    width: 196
    height: 132
    clip: true
    Ui.cursor: Qt.PointingHandCursor

    Rectangle {
        x: 4
        y: 4
        width: parent.width - 8
        height: 76
        radius: Theme.radius - 2
        color: Theme.well

        Picture {
            objectName: "banner"
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
        }
    }

    Label {
        objectName: "title"
        x: Theme.gap
        y: 86
        width: parent.width - 2 * Theme.gap
        elide: Text.ElideRight
        font.weight: Font.DemiBold
    }

    Label {
        objectName: "rooms"
        x: Theme.gap
        y: 108
        font.pixelSize: Theme.fontSmall
        font.weight: Font.DemiBold
    }

    Badge {
        objectName: "price"
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        y: 108
        height: 18
        color: root.dear ? "#6f86a8" : Theme.gold
        textColor: root.dear ? "white" : Theme.ink
    }

    Rectangle {
        objectName: "shade"
        anchors.fill: parent
        anchors.margins: 1
        radius: parent.radius
        color: Theme.alpha(Theme.well, 0.6)
        visible: false
    }

    Badge {
        objectName: "soon"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 106
        height: 20
        color: "#6f86a8"
        text: "Em breve"
        visible: false
    }
}
