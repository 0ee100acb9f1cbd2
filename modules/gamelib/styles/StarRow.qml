import QtQuick
import Velmo

// A Pokémon's five stars; see `showStars`.
Grid {
    id: root

    property int stars: 0
    property bool perfect: false
    property bool small: false
    property bool vertical: false
    // The last ones light up and not the first, so that a column fills from below.
    property bool fromEnd: false

    readonly property int side: small ? 8 : 11
    readonly property string base: "/modules/game_pokeinfo/images/" + (small ? "star_s" : "star")
    readonly property url litUrl: pictureUrl(base + (perfect ? "_perfect" : ""))
    readonly property url offUrl: pictureUrl(base + "_off")

    columns: vertical ? 1 : 5
    spacing: small ? 1 : 0

    Repeater {
        model: 5

        Image {
            required property int index
            readonly property bool lit: (root.fromEnd ? 4 - index : index) < root.stars

            objectName: "star"
            width: root.side
            height: root.side
            sourceSize: Qt.size(root.side, root.side)
            source: lit ? root.litUrl : root.offUrl
        }
    }
}
