import QtQuick
import Velmo

Panel {
    id: root
    objectName: "itemRow"

    implicitWidth: 128
    implicitHeight: 52
    color: Ui.isOn ? Theme.raised : Theme.panel
    border.color: Ui.isOn ? Theme.gold : Theme.faintLine

    ItemView { objectName: "item"; x: 6; y: 8; width: 36; height: 36 }
    Label { objectName: "name"; x: 46; y: 8; width: root.width - x - 4; font.pixelSize: Theme.fontSmall; font.weight: Font.DemiBold; elide: Text.ElideRight }
    Label { objectName: "id"; x: 46; y: 26; width: root.width - x - 4; color: Theme.hint; font.pixelSize: Theme.fontTiny }
}
