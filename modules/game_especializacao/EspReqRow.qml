import QtQuick
import QtQuick.Layouts
import Velmo

// One thing that the next rank asks for, with how much of it the player has.
Item {
    objectName: "espReqRow"
    implicitWidth: 300
    implicitHeight: 40

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Item {
            implicitWidth: 36
            implicitHeight: 36

            ItemSlot { objectName: "item"; anchors.fill: parent; virtual: true }
            Picture { objectName: "gold"; anchors.fill: parent; anchors.margins: Theme.small; image: "/modules/game_especializacao/images/gold"; visible: false }
        }
        Label { objectName: "name"; Layout.fillWidth: true; elide: Text.ElideRight }
        Label { objectName: "count"; font.weight: Font.DemiBold }
    }
}
