import QtQuick
import Velmo

Panel {
    height: 44

    Picture { objectName: "emblem"; x: 8; y: 5; width: 34; height: 34 }
    Heading { objectName: "name"; x: 52; y: 5; width: 130 }
    Label { objectName: "minimum"; x: 52; y: 24; width: 130; color: Theme.hint; font.pixelSize: Theme.fontSmall }

    Label {
        objectName: "reward"
        x: 190
        width: parent.width - x - Theme.gap
        height: parent.height
        wrapMode: Text.Wrap
    }
}
