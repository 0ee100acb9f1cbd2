import QtQuick
import Velmo

PMCard {
    id: root

    property string name
    property string valueId: name + "Value"
    property alias caption: caption.text
    property string icon

    objectName: name + "Card"
    height: 146

    Picture { x: 16; y: 16; width: 20; height: 20; image: "/game_pokemonmanager/images/" + root.icon }
    Caption { id: caption; objectName: root.name + "CardTitle"; x: 44; y: 20 }
    PMFigure { objectName: root.valueId; x: 16; y: 54; width: percent.x - x }
    PMText { id: percent; objectName: root.name + "Percent"; x: root.width - width - 16; y: 62; color: Theme.quiet }
    PMBar { objectName: root.name + "Fill"; x: 16; y: 92; width: root.width - 32; height: 8; fillColor: root.accent }
    Caption { objectName: root.name + "Status"; x: 16; y: 114; width: root.width - 24 }
}
