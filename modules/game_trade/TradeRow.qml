import QtQuick
import Velmo

Panel {
    id: root
    objectName: "tradeRow"

    implicitHeight: 46

    Portrait { id: portrait; objectName: "portrait"; x: 3; y: 4; width: 38; height: 38 }
    ItemView { objectName: "item"; anchors.fill: portrait; anchors.margins: 3 }
    Label { objectName: "name"; x: 44; y: 7; width: remove.x - x; font.weight: Font.DemiBold }
    Label { objectName: "sub"; x: 44; y: 26; width: root.width - x - 2; font.pixelSize: Theme.fontTiny }
    IconButton { id: remove; objectName: "removeButton"; x: root.width - width - 3; y: 3; implicitWidth: 22; iconSize: 10; flat: true; image: "/images/ui/close"; text: "Tirar da troca" }
}
