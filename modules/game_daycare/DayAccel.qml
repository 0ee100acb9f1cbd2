import QtQuick
import Velmo

Card {
    objectName: "accelerator"

    property alias itemId: item.itemId

    width: 40
    height: 40

    ItemView { id: item; x: 5; y: 3; width: 30; height: 30 }
    OutlinedLabel { objectName: "count"; x: parent.width - width - 3; y: 26; font.pixelSize: Theme.fontTiny }
}
