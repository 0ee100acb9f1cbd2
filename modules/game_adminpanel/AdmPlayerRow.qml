import QtQuick
import Velmo

Panel {
    id: root
    objectName: "playerRow"

    implicitHeight: 44
    color: Ui.isOn ? Theme.raised : Theme.panel
    border.color: Ui.isOn ? Theme.gold : Theme.faintLine

    Rectangle { objectName: "dot"; x: Theme.gap; y: 10; width: 8; height: 8; radius: 4; color: Theme.hint }
    Label { objectName: "name"; x: Theme.gap + 14; y: 5; width: root.width - x - ids.width - 2 * Theme.gap; font.weight: Font.DemiBold; elide: Text.ElideRight }
    Label { id: ids; objectName: "ids"; x: root.width - width - Theme.gap; y: 6; color: Theme.hint; font.pixelSize: Theme.fontTiny }
    Label { objectName: "info"; x: Theme.gap + 14; y: 24; width: root.width - x - Theme.gap; color: Theme.quiet; font.pixelSize: Theme.fontSmall; elide: Text.ElideRight }
}
