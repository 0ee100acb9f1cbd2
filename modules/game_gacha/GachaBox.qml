import QtQuick
import Velmo

// One kind of gacha item: what it is, how many the player holds, and its roll.
Panel {
    id: root

    implicitWidth: 228
    implicitHeight: 196

    AccentStrip { objectName: "stripe" }
    Well { id: frame; x: (root.width - width) / 2; y: 10; width: 56; height: 56; radius: Theme.radius }
    ItemView { objectName: "icon"; anchors.fill: frame; anchors.margins: 6 }
    Label {
        objectName: "name"
        x: Theme.gap
        y: 72
        width: root.width - 2 * x
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.fontLarge
        font.weight: Font.Bold
        elide: Text.ElideRight
    }
    Label { objectName: "count"; x: Theme.gap; y: 94; width: root.width - 2 * x; horizontalAlignment: Text.AlignHCenter; font.weight: Font.DemiBold }
    Paragraph {
        objectName: "desc"
        x: Theme.gap
        y: 116
        width: root.width - 2 * x
        height: rollButton.y - y - Theme.small
        horizontalAlignment: Text.AlignHCenter
        color: Theme.quiet
        font.pixelSize: Theme.fontSmall
        elide: Text.ElideRight
    }
    Button { id: rollButton; objectName: "rollButton"; x: Theme.gap; y: root.height - height - Theme.gap; width: root.width - 2 * x; text: "GIRAR"; primary: true }
}
