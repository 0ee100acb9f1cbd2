import QtQuick
import Velmo

// A Pokémon: `setImage(portraitPath(...))`.
Picture {
    property bool dimmed: false

    implicitWidth: 48
    implicitHeight: 48
    opacity: dimmed ? 0.35 : 1
}
