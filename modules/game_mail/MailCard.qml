import QtQuick
import Velmo

// A Pokémon or an item that can go into the parcel.
Panel {
    id: root
    objectName: "mailCard"

    property bool packed: false

    implicitWidth: 132
    implicitHeight: 118
    border.color: packed ? "#2e7d4a" : Theme.faintLine
    border.width: packed ? 2 : 1

    Portrait { id: portrait; objectName: "portrait"; x: Math.round((root.width - width) / 2); y: 5 }
    ItemView { objectName: "item"; anchors.fill: portrait; anchors.margins: Theme.small }
    Label { objectName: "name"; x: 4; y: 55; width: root.width - 8; horizontalAlignment: Text.AlignHCenter; font.weight: Font.DemiBold }
    Label { objectName: "sub"; x: 4; y: 71; width: root.width - 8; horizontalAlignment: Text.AlignHCenter; color: Theme.quiet; font.pixelSize: Theme.fontTiny }
    TextField { id: qty; objectName: "qty"; x: 5; y: 89; width: 46; height: 24; font.pixelSize: Theme.fontSmall }
    Button { objectName: "addButton"; x: qty.visible ? 55 : 5; y: 89; width: root.width - x - 5; height: 24; padding: 4; font.pixelSize: Theme.fontSmall }
}
