import QtQuick
import Velmo

Rectangle {
    id: root
    objectName: "slotButton"

    width: parent ? Math.floor((parent.width - 8) / 3) : 118
    height: 40
    radius: Theme.radius
    color: Ui.isOn ? Theme.raised : Ui.hovered ? Theme.panel : Theme.well
    border.color: Ui.isOn ? Theme.gold : Theme.faintLine
    Ui.cursor: Qt.PointingHandCursor

    Label { objectName: "slot"; x: 6; y: 3; color: Theme.gold; font.pixelSize: Theme.fontTiny; font.weight: Font.Bold }
    MoveIcon { objectName: "icon"; x: root.width - 22; y: 4; implicitWidth: 16 }
    Label { objectName: "move"; x: 6; y: 19; width: root.width - 12; font.pixelSize: Theme.fontSmall; elide: Text.ElideRight }
}
