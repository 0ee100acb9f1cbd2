import QtQuick
import QtQuick.Layouts
import Velmo

Panel {
    height: 44

    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.small
        spacing: Theme.gap

        CreatureView { objectName: "creature"; Layout.preferredWidth: 36; Layout.preferredHeight: 36 }

        ColumnLayout {
            spacing: 0

            Label { objectName: "nameLabel"; Layout.fillWidth: true; font.weight: Font.DemiBold }
            Caption { objectName: "numLabel" }
        }

        Well {
            id: slot
            objectName: "ballSlot"
            implicitWidth: 32
            implicitHeight: 32
            border.color: Ui.isOn ? Theme.gold : "#1d3557"
            Ui.cursor: Qt.PointingHandCursor

            ItemView { objectName: "ballIcon"; anchors.fill: parent; anchors.margins: 2; opacity: slot.Ui.isOn ? 1 : 0.35 }
        }

        IconButton { objectName: "removeButton"; implicitWidth: 22; flat: true; text: "Tirar da lista"; image: "/images/ui/close" }
    }
}
