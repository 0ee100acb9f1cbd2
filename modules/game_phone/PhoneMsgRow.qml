import QtQuick
import Velmo

// One message of a conversation; the code sizes the bubble and puts the player's own at the right.
Item {
    id: row

    property bool mine: false
    property bool location: false
    property int bubbleWidth: 70
    // The estimate of the text's height; the text takes more where the font wraps it into more lines.
    property int textHeight: 14
    property int inset: 8

    width: parent ? parent.width : 260
    // The author's line above the text, the time's line below it, and the gap to the next bubble.
    height: 21 + text.height + 13 + 5

    Rectangle {
        objectName: "bubble"
        x: row.mine ? row.width - width : 0
        width: row.bubbleWidth
        height: parent.height - 5
        radius: Theme.radius + 2
        color: row.mine ? "#123a26" : Theme.panel
        border.color: row.location ? "#e04848" : row.mine ? "#2e7d4a" : Theme.line

        Label {
            objectName: "author"
            x: 8
            y: 4
            width: parent.width - 16
            height: 14
            font.pixelSize: Theme.fontTiny
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
        Picture {
            objectName: "pin"
            x: 7
            y: 21 + 4
            width: 16
            height: 16
            image: "/modules/game_phone/images/pin"
            visible: row.location
        }
        Label {
            id: text
            objectName: "text"
            x: row.inset
            y: 19 + 2
            width: parent.width - x - 6
            height: Math.max(row.textHeight, implicitHeight)
            font.pixelSize: Theme.fontSmall
            lineHeight: 14
            lineHeightMode: Text.FixedHeight
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        }
        Label {
            objectName: "time"
            x: parent.width - width - 8
            y: parent.height - 16
            height: 13
            color: Theme.quiet
            font.pixelSize: Theme.fontTiny
        }
    }
}
