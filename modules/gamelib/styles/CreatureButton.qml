import QtQuick
import Velmo

// One creature in a list. See UICreatureButton.
Item {
    implicitWidth: 180
    implicitHeight: 30
    Ui.solid: true

    CreatureView {
        id: creature
        objectName: "creature"

        property alias border: frame.border

        anchors.verticalCenter: parent.verticalCenter
        width: 28
        height: 28

        Rectangle {
            id: frame
            anchors.fill: parent
            radius: Theme.small
            color: "transparent"
            border.width: 0
        }
    }

    component Mark: Picture {
        y: 3
        width: 0
        height: 12
    }

    component MonsterIcon: Item {
        id: slot

        property string image
        property int iconId: 1

        width: image ? 11 : 0
        height: 11

        Image {
            source: pictureUrl(slot.image)
            sourceClipRect: Qt.rect((slot.iconId - 1) * 11, 0, 11, 11)
        }
    }

    Mark { id: skull; objectName: "skull"; anchors.left: bar.left }
    Mark { id: emblem; objectName: "emblem"; anchors.left: skull.right }

    Label {
        objectName: "label"
        anchors.left: emblem.right
        anchors.right: icons.left
        height: 18
        font.bold: true
        color: "#888888"
    }

    Row {
        id: icons
        anchors.right: parent.right
        y: 3
        spacing: Theme.tiny

        MonsterIcon { objectName: "iconsMonsterSlot1" }
        MonsterIcon { objectName: "iconsMonsterSlot2" }
        MonsterIcon { objectName: "iconsMonsterSlot3" }
    }

    ProgressBar {
        id: bar
        objectName: "lifeBar"
        anchors.left: creature.right
        anchors.leftMargin: Theme.small
        anchors.right: parent.right
        y: 20
        height: 5
    }
}
