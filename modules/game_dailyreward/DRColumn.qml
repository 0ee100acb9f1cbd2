import QtQuick
import Velmo

// One day of the calendar: its band and its two rewards.
Item {
    objectName: "dayColumn"
    id: root

    property bool today: false
    readonly property color plainBand: Theme.panel
    readonly property color plainBorder: Theme.faintLine

    implicitWidth: 94
    implicitHeight: 30 + 2 * 120 + 2 * Theme.small

    Rectangle {
        id: band
        objectName: "band"
        width: parent.width
        height: 26
        radius: Theme.small
        color: root.plainBand
        border.color: root.plainBorder

        Label {
            objectName: "dayLabel"
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            color: Theme.quiet
            font.pixelSize: Theme.fontSmall
            font.weight: root.today ? Font.Bold : Font.DemiBold
        }
    }
    DRCell { objectName: "freeCell"; y: 30; width: parent.width }
    DRCell { objectName: "premiumCell"; y: 30 + 120 + Theme.small; width: parent.width; premium: true }
}
