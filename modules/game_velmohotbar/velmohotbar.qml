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
    // A column that is too long for the screen goes on in another beside it.
    readonly property int fitting: Math.max(1, Math.floor(((parent ? parent.height : 0) - topInset - grip - 9) / 40))
    readonly property int lanes: vertical ? Math.ceil(slots / fitting) : 1
    readonly property int perLane: Math.ceil(slots / lanes)
    readonly property int packedLength: 12 + 36 * perLane + grip
    // On a narrow screen the slots close up, to stay between the team bar and the right panel.
    readonly property int room: (parent ? parent.width : 0) - 400 - packedLength
    readonly property int gap: vertical ? 4 : Math.max(1, Math.min(4, Math.floor(room / slots)))
    readonly property int length: packedLength + gap * (perLane - 1)

    width: vertical ? 9 + 40 * lanes : length
    height: vertical ? length + 1 : 49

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
        rows: root.vertical ? root.perLane : 1
        flow: Grid.TopToBottom
        spacing: root.gap
    }
}
