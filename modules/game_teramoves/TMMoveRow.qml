import QtQuick
import Velmo

Panel {
    id: root
    objectName: "teraMoveRow"

    width: parent ? parent.width : 300
    implicitHeight: 32

    MoveIcon { objectName: "icon"; x: 6; y: 6; implicitWidth: 20 }
    Label { objectName: "name"; x: 32; y: 0; height: root.height; width: Math.min(150, root.width * 0.36); verticalAlignment: Text.AlignVCenter; font.weight: Font.DemiBold; elide: Text.ElideRight }
    Label { objectName: "info"; x: 36 + Math.min(150, root.width * 0.36); height: root.height; width: action.x - x - Theme.gap; verticalAlignment: Text.AlignVCenter; font.pixelSize: Theme.fontSmall; elide: Text.ElideRight }
    Button { id: action; objectName: "action"; x: root.width - width - 5; y: 4; width: 84; height: 24; font.pixelSize: Theme.fontSmall }
}
