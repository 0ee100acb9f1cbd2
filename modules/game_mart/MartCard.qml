import QtQuick
import Velmo

// One item for sale, one that the merchant buys, or one Pokémon of the team for the collector.
Panel {
    id: root
    objectName: "martCard"

    property bool owned: false
    property bool armed: false
    property bool locked: false

    implicitWidth: 204
    implicitHeight: 104
    border.color: armed ? Theme.failure : locked ? "#8a6d00" : owned ? "#2e7d4a" : Theme.faintLine
    border.width: armed || locked || owned ? 2 : 1

    Well { id: frame; x: 6; y: 6; width: 52; height: 52; radius: Theme.small }
    ItemView { objectName: "item"; anchors.fill: frame; anchors.margins: 6 }
    CreatureView { objectName: "creature"; anchors.fill: frame; visible: false }

    Label {
        id: name
        objectName: "name"
        x: 66
        y: 6
        width: Math.min(implicitWidth, root.width - x - (lock.visible ? 34 : 8) - (gender.visible ? 14 : 0))
        font.weight: Font.DemiBold
        elide: Text.ElideRight
    }
    GenderMark { id: gender; objectName: "genderIcon"; x: name.x + name.width + Theme.small; y: 9; visible: false }
    Label { objectName: "price"; x: 66; y: 24; width: root.width - x - 8; font.weight: Font.DemiBold; elide: Text.ElideRight }
    // A reason that a Pokémon cannot be sold may take a second line, down to the button.
    Label { objectName: "sub"; x: 66; y: 42; width: root.width - x - 8; height: root.height - y - 34; lineHeight: 0.9; verticalAlignment: Text.AlignTop; color: Theme.quiet; font.pixelSize: Theme.fontSmall; wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight }

    IconButton {
        id: lock
        objectName: "lockToggle"
        x: root.width - width - 6
        y: 6
        width: 24
        height: 24
        iconSize: 14
        text: "Cadeado"
        image: Ui.isOn ? "/modules/game_mart/images/lock" : "/modules/game_mart/images/unlock"
        color: Ui.isOn ? "#8a6d00" : Ui.hovered ? Theme.hovered : Theme.raised
        visible: false
    }

    TextField {
        objectName: "qty"
        x: 6
        y: root.height - height - 8
        width: 52
        height: 26
        horizontalAlignment: Text.AlignHCenter
    }
    Button {
        objectName: "actionButton"
        x: 66
        y: root.height - height - 8
        width: root.width - x - 8
        height: 26
        font.pixelSize: Theme.fontSmall
    }
}
