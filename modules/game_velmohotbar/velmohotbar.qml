import QtQuick
import Velmo

Floater {
    id: root
    objectName: "hotbar"

    property bool vertical: false
    property bool locked: false
    property int count: 0
    readonly property int grip: locked ? 0 : 12
    readonly property int slots: Math.max(count, 1)
    // What the top bar covers of the screen.
    readonly property int topInset: parent && parent.topInset || 0
    // The room between the team bar and the right panel.
    readonly property int clearWidth: parent ? parent.width - Math.max(parent.leftInset || 0, 200) - (parent.rightInset || 0) : 0
    // A column that is too long for the screen goes on in another beside it, and a row too long for that room in
    // another below it, its slots closed up first.
    readonly property int fitting: vertical ? Math.max(1, Math.floor(((parent ? parent.height : 0) - topInset - grip - 9) / 40))
                                            : Math.max(1, Math.floor((clearWidth - 12 - grip + 1) / 37))
    readonly property int lanes: Math.ceil(slots / fitting)
    readonly property int perLane: Math.ceil(slots / lanes)
    readonly property int packedLength: 12 + 36 * perLane + grip
    // On a narrow screen the slots close up, to stay in that room.
    readonly property int room: clearWidth - packedLength
    readonly property int gap: vertical ? 4 : Math.max(1, Math.min(4, Math.floor(room / perLane)))
    readonly property int length: packedLength + gap * (perLane - 1)

    width: vertical ? 9 + 40 * lanes : length
    height: vertical ? length + 1 : 49 + wrapped
    // What the rows after the first add to its height: they go on downwards, away from the player.
    readonly property int wrapped: vertical ? 0 : 40 * (lanes - 1)

    DragHandle {
        objectName: "dragHandle"
        x: root.vertical ? 0 : 3
        y: 2
        width: root.vertical ? root.width : 12
        height: root.vertical ? 12 : root.height - 4
        visible: !root.locked
    }

    Grid {
        objectName: "slots"
        x: 6 + (root.vertical ? 0 : root.grip)
        y: 7 + (root.vertical ? root.grip : 0)
        rows: root.vertical ? root.perLane : -1
        columns: root.vertical ? -1 : root.perLane
        flow: root.vertical ? Grid.TopToBottom : Grid.LeftToRight
        columnSpacing: root.vertical ? 4 : root.gap
        rowSpacing: root.vertical ? root.gap : 4
    }
}
