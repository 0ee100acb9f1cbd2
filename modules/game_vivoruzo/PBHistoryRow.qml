import QtQuick
import Velmo

// One transaction: what and with whom, when, how much, and the balance after it.
Panel {
    objectName: "historyRow"
    implicitHeight: 36

    Rectangle { objectName: "accent"; x: 1; y: Theme.radius; width: 3; height: parent.height - 2 * y; radius: 1 }
    Label { objectName: "title"; x: 12; y: 2; width: parent.width / 2 + 40; height: 18; font.weight: Font.DemiBold }
    Label { objectName: "detail"; x: 12; y: 18; width: 140; height: 16; color: Theme.quiet; font.pixelSize: Theme.fontTiny }
    Label {
        objectName: "amount"
        x: parent.width - width - Theme.gap
        y: 2
        width: parent.width / 2 - 60
        height: 18
        font.weight: Font.Bold
        horizontalAlignment: Text.AlignRight
    }
    Label {
        objectName: "after"
        x: parent.width - width - Theme.gap
        y: 18
        width: parent.width / 2 - 60
        height: 16
        color: Theme.hint
        font.pixelSize: Theme.fontTiny
        horizontalAlignment: Text.AlignRight
    }
}
