import QtQuick
import Velmo

PTSlot {
    id: root

    width: 176
    height: 96
    slotLabel { x: 8; y: 5; text: "Slot " + root.slot }
    statusLabel { x: 168 - root.statusLabel.width; y: 6 }
    figure { x: 6; y: 21; width: 54 }
    nameLabel { x: 66; y: 20; width: 89; height: 16 }
    levelLabel { x: 66; y: 36 }
    hpBar { x: 8; y: 82; width: 122; height: 7 }
    ball { x: 136; y: 56; width: 34 }

    GenderMark {
        objectName: "genderIcon"
        x: 158
        y: 23
    }

    StarRow {
        objectName: "starsBox"
        x: 65
        y: 51
    }

    Label {
        objectName: "tagsLabel"
        x: 66
        y: 64
        width: 68
        height: 14
        font.pixelSize: Theme.fontTiny
        font.weight: Font.DemiBold
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
    }
}
