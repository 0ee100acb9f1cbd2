import QtQuick
import Velmo

Panel {
    id: root
    objectName: "favRow"

    width: parent ? parent.width : 200
    implicitHeight: 34

    Label { objectName: "name"; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; width: go.x - x - Theme.small; elide: Text.ElideRight }
    AdmButton { id: go; objectName: "goButton"; x: remove.x - width - Theme.small; y: 3; text: "Ir" }
    IconButton { id: remove; objectName: "removeButton"; x: root.width - width - 4; y: 5; implicitWidth: 24; iconSize: 10; flat: true; image: "/images/ui/close"; text: "Remover favorito" }
}
