import QtQuick
import Velmo

// One item of the NPC's list. One at a time is chosen; one that the player cannot trade is dimmed but still looked at.
Card {
    id: root
    objectName: "npcItemBox"

    property alias text: label.text
    property bool usable: true

    implicitWidth: 168
    implicitHeight: 62
    Ui.cursor: usable ? Qt.PointingHandCursor : Qt.ArrowCursor

    Well { id: frame; x: 6; y: 7; width: 46; height: 46; radius: Theme.small; opacity: root.usable ? 1 : 0.5 }
    ItemView { objectName: "item"; anchors.fill: frame; anchors.margins: 5; opacity: root.usable ? 1 : 0.5 }
    Label {
        id: label
        x: 60
        y: 5
        width: root.width - x - 6
        height: root.height - 10
        color: root.usable ? Theme.text : Theme.hint
        font.pixelSize: Theme.fontSmall
        lineHeight: 1.1
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
}
