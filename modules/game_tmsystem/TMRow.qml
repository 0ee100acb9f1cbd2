import QtQuick
import Velmo

Rectangle {
    id: root
    objectName: "tmRow"

    width: parent ? parent.width : 300
    implicitHeight: 36
    radius: Theme.radius
    color: Ui.isOn ? Theme.raised : Ui.hovered ? Theme.panel : "transparent"
    border.color: Ui.isOn ? Theme.gold : Theme.faintLine
    Ui.cursor: Qt.PointingHandCursor

    MoveIcon { objectName: "icon"; x: 6; y: 6; implicitWidth: 24 }
    Label { objectName: "name"; x: 38; y: 2; width: cost.x - x - Theme.gap; font.weight: Font.DemiBold; elide: Text.ElideRight }
    Label { objectName: "info"; x: 38; y: 18; width: cost.x - x - Theme.gap; font.pixelSize: Theme.fontTiny; elide: Text.ElideRight }
    Label { id: cost; objectName: "cost"; x: root.width - width - Theme.gap; anchors.verticalCenter: parent.verticalCenter; width: 96; horizontalAlignment: Text.AlignRight; font.weight: Font.DemiBold; elide: Text.ElideRight }
}
