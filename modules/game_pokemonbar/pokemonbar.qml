import QtQuick
import Velmo

Item {
    id: root
    objectName: "pokemonBar"

    property bool phone: false
    property bool horizontal: false
    property bool locked: false
    property string mode: "full"
    property int count: 0

    readonly property int cardWidth: mode === "full" ? 184 : 54
    readonly property int thickness: phone ? 20 : 8
    readonly property int extra: locked ? 0 : thickness + 2

    width: horizontal ? count * (cardWidth + 3) - 3 + extra : cardWidth
    height: horizontal ? 54 : count * 57 - 3 + extra
    Ui.solid: true

    DragHandle {
        objectName: "dragHandle"
        width: root.horizontal ? root.thickness : root.width
        height: root.horizontal ? root.height : root.thickness
        visible: !root.locked

        Floater {
            anchors.fill: parent
            z: -1
            radius: Theme.small
            Ui.solid: false
        }
    }

    // Behind the cards and the gaps between them, so that the map's names do not show there.
    Rectangle {
        x: cards.x
        y: cards.y
        width: cards.width
        height: cards.height
        radius: Theme.radius
        color: Theme.glass
    }

    Grid {
        id: cards
        objectName: "mainWindow"

        readonly property Item bar: root

        x: root.horizontal ? root.extra : 0
        y: root.horizontal ? 0 : root.extra
        columns: root.horizontal ? Math.max(1, root.count) : 1
        spacing: 3
    }
}
