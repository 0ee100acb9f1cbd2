import QtQuick
import Velmo

// A Pokémon's five stars; see `showStars`. Made without a repeater, since a box of them opens at once.
Item {
    id: root

    property int stars: 0
    property bool perfect: false
    property bool small: false
    property bool vertical: false
    // The last ones light up and not the first, so that a column fills from below.
    property bool fromEnd: false

    readonly property int side: small ? 8 : 11
    readonly property int spacing: small ? 1 : 0
    readonly property string base: "/modules/game_pokeinfo/images/" + (small ? "star_s" : "star")
    readonly property url litUrl: pictureUrl(base + (perfect ? "_perfect" : ""))
    readonly property url offUrl: pictureUrl(base + "_off")

    component Star: Image {
        required property int index
        readonly property Item row: parent
        readonly property int step: index * (row.side + row.spacing)
        readonly property bool lit: (row.fromEnd ? 4 - index : index) < row.stars

        objectName: "star"
        x: row.vertical ? 0 : step
        y: row.vertical ? step : 0
        width: row.side
        height: row.side
        sourceSize: Qt.size(row.side, row.side)
        source: lit ? row.litUrl : row.offUrl
    }

    implicitWidth: vertical ? side : 5 * side + 4 * spacing
    implicitHeight: vertical ? 5 * side + 4 * spacing : side

    Star { index: 0 }
    Star { index: 1 }
    Star { index: 2 }
    Star { index: 3 }
    Star { index: 4 }
}
