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

    readonly property int fullWidth: horizontal ? count * (cardWidth + 3) - 3 + extra : cardWidth
    readonly property int fullHeight: horizontal ? 54 : count * 57 - 3 + extra
    // A screen too low for the whole column draws it smaller, so that it starts below the top bar and ends on the
    // screen.
    readonly property int room: parent ? parent.height - (parent.topInset || 0) - Theme.small : fullHeight
    readonly property real shrink: Math.min(1, room / Math.max(1, fullHeight))

    width: Math.round(fullWidth * shrink)
    height: Math.round(fullHeight * shrink)
    Ui.solid: true

    Item {
        width: root.fullWidth
        height: root.fullHeight
        scale: root.shrink
        transformOrigin: Item.TopLeft

        DragHandle {
            objectName: "dragHandle"
            width: root.horizontal ? root.thickness : root.fullWidth
            height: root.horizontal ? root.fullHeight : root.thickness
            visible: !root.locked
            Ui.moves: root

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
            layer.enabled: cachePanels
            layer.effect: PanelLayer {}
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
}
