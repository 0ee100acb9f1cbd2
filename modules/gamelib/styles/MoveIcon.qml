import QtQuick
import Velmo

// A move's square icon; game_pokemonmoves' `applyMoveIcon` fills it.
Picture {
    implicitWidth: 32
    implicitHeight: implicitWidth

    TintedPicture {
        objectName: "velmoGlyph"
        anchors.fill: parent
    }
}
