import QtQuick
import Velmo

// A long list or grid, filled by `Widget::setRows`: `List { row: SomeRow {}; emptyText: "..." }`.
// A selectable one has a current row, which is on and follows presses and the arrow keys.
Item {
    id: root

    readonly property alias rows: rows
    property alias row: rows.row
    property alias grid: rows.grid
    property alias spacing: rows.spacing
    property alias selectable: rows.selectable
    property alias currentIndex: rows.currentIndex
    readonly property alias count: rows.count
    property alias contentY: area.contentY
    property alias emptyText: notice.text
    // A list of rows that scrolls ends on a whole row; a grid's cards are big enough to show that they go on.
    property bool wholeRows: !grid

    // The player picked a row.
    signal chosen

    function reveal(index) {
        area.reveal(rows.cellRect(index))
    }

    function choose(index) {
        if (index < 0 || index >= count)
            return
        currentIndex = index
        reveal(index)
        chosen()
    }

    implicitWidth: 160
    implicitHeight: 120
    Ui.focusable: selectable
    Ui.takesKeys: selectable
    Keys.enabled: selectable
    Keys.onUpPressed: choose(currentIndex - rows.columns)
    Keys.onDownPressed: choose(currentIndex < 0 ? 0 : currentIndex + rows.columns)
    Keys.onLeftPressed: choose(currentIndex - 1)
    Keys.onRightPressed: choose(currentIndex + 1)

    ScrollArea {
        id: area

        // The whole rows that fit.
        readonly property int fitting: root.wholeRows && rows.pitch > 0 ? Math.floor((root.height + rows.spacing) / rows.pitch) : 0

        width: parent.width
        height: rows.implicitHeight > root.height && fitting > 0 ? fitting * rows.pitch - rows.spacing : root.height

        VirtualList {
            id: rows
            width: parent.width
            spacing: Theme.small
            viewTop: area.contentY
            // Not the area's height, which follows the rows' pitch.
            viewHeight: root.height
            onRowPressed: index => root.choose(index)
        }
    }

    EmptyNotice {
        id: notice
        visible: rows.count === 0
    }
}
