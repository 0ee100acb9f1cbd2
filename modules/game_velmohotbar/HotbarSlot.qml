import QtQuick
import Velmo

ItemSlot {
    id: root

    // How many of its item the player has; -1 until they are counted.
    property int carried: -1

    virtual: true
    showCount: false
    opacity: itemId && carried === 0 ? 0.55 : 1
    // The item keeps clear of the key's label above it.
    itemView.anchors.topMargin: keyLabel.visible ? 11 : 3
    itemView.anchors.bottomMargin: keyLabel.visible ? 1 : 3
    itemView.anchors.leftMargin: keyLabel.visible ? 6 : 3
    itemView.anchors.rightMargin: keyLabel.visible ? 6 : 3

    HotbarMark {
        id: keyLabel
        objectName: "keyLabel"
        x: 3
        y: 1
        width: root.width - 5
        color: Theme.quiet
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 7
    }

    HotbarMark { objectName: "modeLabel"; x: 3; y: root.height - height - 1; color: Theme.gold }

    HotbarMark {
        objectName: "textLabel"
        x: 2
        y: 14
        width: root.width - 4
        height: 16
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.fontSmall
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 7
    }

    HotbarMark {
        objectName: "countLabel"
        x: root.width - width - 2
        y: root.height - height - 1
        text: !root.itemId || root.carried < 0 ? "" : root.carried > 999 ? "999+" : root.carried
        color: root.carried > 0 ? Theme.text : Theme.alarm
    }
}
