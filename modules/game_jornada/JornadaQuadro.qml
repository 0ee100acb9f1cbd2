import QtQuick
import Velmo

// The current mission over the map. A click opens the journey; a drag moves it.
Floater {
    id: root
    objectName: "jornadaQuadro"

    width: 230
    height: 58
    border.width: 2
    border.color: "#b08a14"
    Ui.moves: root
    Ui.cursor: Qt.PointingHandCursor

    Picture { x: 8; y: 7; width: 14; height: 14; image: "/images/topbuttons/velmo/shieldstar" }
    Label {
        objectName: "cabeca"
        x: 26
        y: 5
        width: parent.width - x - 8
        height: 18
        color: Theme.gold
        font.pixelSize: Theme.fontSmall
        font.weight: Font.DemiBold
    }
    Label {
        objectName: "missao"
        x: 8
        y: 23
        width: parent.width - 16
        height: 16
        elide: Text.ElideRight
    }
    JornadaBarra { objectName: "barraFundo"; x: 8; y: 43; width: parent.width - 16; height: 8 }
}
