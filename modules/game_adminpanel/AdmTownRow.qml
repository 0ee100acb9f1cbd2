import QtQuick
import Velmo

Panel {
    id: root
    objectName: "townRow"

    width: parent ? parent.width : 200
    implicitHeight: 34

    Picture { x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; width: 14; height: 14; image: "/modules/game_adminpanel/images/tele" }
    Label { objectName: "name"; x: Theme.gap + 20; anchors.verticalCenter: parent.verticalCenter; width: place.x - x - Theme.small; elide: Text.ElideRight }
    Label { id: place; objectName: "place"; x: go.x - width - Theme.gap; anchors.verticalCenter: parent.verticalCenter; color: Theme.quiet; font.pixelSize: Theme.fontSmall }
    AdmButton { id: go; objectName: "goButton"; x: root.width - width - 4; y: 3; text: "Ir" }
}
