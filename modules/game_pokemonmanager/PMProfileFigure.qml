import QtQuick
import Velmo

PMCard {
    id: root

    property string name
    property alias caption: caption.text
    property string icon

    height: 122
    accent: "#3a6ea5"

    Picture { x: 16; y: 16; width: 20; height: 20; image: "/game_pokemonmanager/images/" + root.icon }
    Caption { id: caption; x: 44; y: 20 }
    PMFigure { objectName: root.name; x: 16; y: 54; width: root.width - 24 }
    Caption { objectName: root.name + "Sub"; x: 16; y: 90; color: Theme.hint; font.pixelSize: 9 }
}
