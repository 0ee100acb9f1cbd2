import QtQuick
import Velmo

Panel {
    id: root
    objectName: "castleRow"

    width: parent ? parent.width : 180
    implicitHeight: 42
    color: Ui.isOn ? Theme.raised : Theme.panel
    border.color: Ui.isOn ? Theme.gold : Theme.faintLine

    Label { objectName: "name"; x: Theme.gap; y: 5; width: root.width - 2 * Theme.gap; font.weight: Font.DemiBold; elide: Text.ElideRight }
    Label { objectName: "info"; x: Theme.gap; y: 23; width: root.width - 2 * Theme.gap; color: Theme.quiet; font.pixelSize: Theme.fontTiny; elide: Text.ElideRight }
}
