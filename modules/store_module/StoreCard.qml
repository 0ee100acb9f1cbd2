import QtQuick
import Velmo

// One product: a click asks whether to buy it.
Card {
    id: root
    objectName: "storeCard"

    implicitWidth: 150
    implicitHeight: 146

    Picture { objectName: "picture"; x: (root.width - width) / 2; y: Theme.gap; width: 64; height: 64 }
    Paragraph { objectName: "name"; x: Theme.small; y: 78; width: root.width - 2 * Theme.small; height: 34; horizontalAlignment: Text.AlignHCenter; font.weight: Font.DemiBold; maximumLineCount: 2; elide: Text.ElideRight }
    Label { objectName: "price"; x: Theme.small; y: 116; width: root.width - 2 * Theme.small; height: 22; horizontalAlignment: Text.AlignHCenter; font.weight: Font.Bold }
    Badge { objectName: "owned"; x: root.width - width - Theme.small; y: Theme.small; text: "Voce tem"; color: Theme.success; textColor: Theme.ink; visible: false }
}
