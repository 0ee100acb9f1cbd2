import QtQuick
import Velmo

Panel {
    id: root
    objectName: "alRow"

    implicitHeight: 38

    Well { id: slot; x: 3; y: 3; width: 32; height: 32; radius: Theme.small }
    ItemView { objectName: "itemIcon"; anchors.fill: slot; anchors.margins: 1 }
    Label { objectName: "nameLabel"; x: 42; anchors.verticalCenter: parent.verticalCenter; width: remove.x - x - Theme.small }
    IconButton { id: remove; objectName: "removeButton"; x: root.width - width - 5; anchors.verticalCenter: parent.verticalCenter; implicitWidth: 24; iconSize: 10; flat: true; image: "/images/ui/close"; text: "Remover da lista" }
}
