import QtQuick
import Velmo

Rectangle {
    property string icon
    property alias text: amount.text

    width: amount.x + Math.ceil(amount.implicitWidth) + Theme.gap
    height: 24
    radius: height / 2
    color: Theme.well
    border.color: Theme.faintLine

    Picture { x: 4; y: 3; width: 18; height: 18; image: "/game_pokemonmanager/images/" + parent.icon }
    PMText { id: amount; x: 25; height: parent.height }
}
