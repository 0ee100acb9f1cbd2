import QtQuick
import Velmo

// The war's clock, over the map's top-left corner.
Rectangle {
    objectName: "warTimerBox"

    property int marginLeft: 0
    property int marginTop: 0
    // From the corner of the map that the top bar and the side panels leave in view.
    readonly property Item screen: parent

    x: (screen?.leftInset ?? 0) + marginLeft
    y: (screen?.topInset ?? 0) + marginTop

    width: Math.max(140, Math.min(castles.implicitWidth, 200) + 2 * Theme.gap)
    height: 50
    radius: Theme.radius
    color: Theme.glass
    border.color: Theme.alpha(Theme.failure, 0.7)

    Label {
        objectName: "heading"
        x: Theme.gap
        y: 5
        text: "GUERRA"
        color: Theme.failure
        font.pixelSize: Theme.fontTiny
        font.weight: Font.Bold
    }

    Label {
        objectName: "clock"
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        y: 2
        color: "white"
        font.pixelSize: Theme.fontLarge
        font.weight: Font.Bold
    }

    Label {
        id: castles
        objectName: "castles"
        x: Theme.gap
        y: 28
        width: parent.width - 2 * Theme.gap
        elide: Text.ElideRight
        color: Theme.quiet
        font.pixelSize: Theme.fontSmall
    }
}
