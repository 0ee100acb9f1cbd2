import QtQuick
import Velmo

Card {
    id: root

    property int depth: 0
    property int registration: 0

    height: 52
    color: Ui.isOn || Ui.hovered ? Theme.raised : Theme.window

    Item {
        id: indent
        objectName: "indent"
        width: 4 + 22 * root.depth
    }

    Picture {
        objectName: "arrow"
        x: indent.width - 16
        y: (root.height - height) / 2
        width: 16
        height: 16
        visible: root.depth > 0
        image: "/game_pokedex/images/evolves"
    }

    CreatureView {
        id: creature
        objectName: "creature"
        x: indent.width + 2
        y: 5
        width: 42
        height: 42
    }

    Picture {
        anchors.centerIn: creature
        width: 28
        height: 28
        visible: !creature.visible
        image: "/game_pokedex/images/unknown"
    }

    Label {
        id: name
        objectName: "name"
        x: creature.x + 50
        y: 9
        width: status.x - x - Theme.small
        font.weight: Font.DemiBold
    }

    Label {
        objectName: "how"
        x: name.x
        y: 27
        width: name.width
        font.pixelSize: Theme.fontSmall
    }

    Label {
        id: status
        objectName: "state"
        x: root.width - width - 10
        height: root.height
        text: ["Nao visto", "Visto", "Capturado"][root.registration]
        color: [Theme.dim, Theme.quiet, Theme.success][root.registration]
        font.pixelSize: Theme.fontSmall
    }
}
