import QtQuick
import Velmo

Panel {
    id: root
    objectName: "monRow"

    width: parent ? parent.width : 180
    implicitHeight: 40
    color: Ui.isOn ? Theme.raised : Theme.panel
    border.color: Ui.isOn ? Theme.gold : Theme.faintLine

    CreatureView { objectName: "creature"; x: 2; y: 2; width: 36; height: 36 }
    Label { objectName: "name"; x: 42; anchors.verticalCenter: parent.verticalCenter; width: root.width - x - 4; font.weight: Font.DemiBold; font.pixelSize: Theme.fontSmall; wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight }
}
