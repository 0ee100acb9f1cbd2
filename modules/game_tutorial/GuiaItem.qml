import QtQuick
import Velmo

// An item that a page shows.
Well {
    width: 64
    height: 64
    radius: Theme.small

    ItemView { objectName: "item"; anchors.centerIn: parent; width: 48; height: 48 }
}
