import QtQuick
import Velmo

Rectangle {
    id: root
    objectName: "teraPokemon"

    width: parent ? parent.width : 178
    height: 46
    radius: Theme.radius
    color: Ui.isOn ? Theme.raised : Ui.hovered ? Theme.panel : "transparent"
    border.color: Ui.isOn ? Theme.accent : Theme.faintLine
    Ui.cursor: Qt.PointingHandCursor

    CreatureView { objectName: "creature"; x: 2; y: 3; width: 40; height: 40 }
    Label { objectName: "name"; x: 46; y: 5; width: root.width - x - 4; font.weight: Font.DemiBold; elide: Text.ElideRight }
    Label { objectName: "info"; x: 46; y: 25; width: root.width - x - 4; color: Theme.quiet; font.pixelSize: Theme.fontSmall; elide: Text.ElideRight }
}
