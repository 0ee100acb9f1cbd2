import QtQuick
import Velmo

Panel {
    id: root
    objectName: "staffRow"

    width: parent ? parent.width : 200
    implicitHeight: 34
    color: Ui.isOn ? Theme.raised : Theme.panel
    border.color: Ui.isOn ? Theme.gold : Theme.faintLine

    Rectangle { objectName: "dot"; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; width: 10; height: 10; radius: 5; color: Theme.hint }
    Label { objectName: "name"; x: 26; anchors.verticalCenter: parent.verticalCenter; width: (root.width - x) * 0.45; font.weight: Font.DemiBold; elide: Text.ElideRight }
    Label { objectName: "role"; x: 26 + (root.width - 26) * 0.45; anchors.verticalCenter: parent.verticalCenter; width: (root.width - 26) * 0.3; color: Theme.gold; elide: Text.ElideRight }
    Label { objectName: "info"; x: root.width - width - Theme.gap; anchors.verticalCenter: parent.verticalCenter; color: Theme.quiet; font.pixelSize: Theme.fontSmall }
}
