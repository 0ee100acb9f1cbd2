import QtQuick
import Velmo

Panel {
    id: root
    objectName: "alResult"

    property bool listed: false

    implicitWidth: 112
    implicitHeight: 84
    border.color: listed ? "#2f6b3a" : Ui.hovered ? Theme.line : Theme.faintLine
    Ui.cursor: listed ? Qt.ArrowCursor : Qt.PointingHandCursor

    Well { id: slot; x: Math.round((root.width - width) / 2); y: 5; width: 36; height: 36; radius: Theme.small }
    ItemView { objectName: "itemIcon"; anchors.fill: slot; anchors.margins: 2 }
    Label { objectName: "nameLabel"; x: 4; y: 45; width: root.width - 8; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.fontSmall; font.weight: Font.DemiBold }
    Label { objectName: "statusLabel"; x: 4; y: 63; width: root.width - 8; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.fontTiny }
}
