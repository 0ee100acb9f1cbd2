import QtQuick
import Velmo

MiniWindow {
    id: root

    property int capacity: 0
    property bool paged: false
    readonly property int cellHeight: 33 + grid.spacing

    function heightFor(items) {
        return area.anchors.topMargin + Math.max(1, Math.ceil(items / grid.columns)) * cellHeight - grid.spacing
    }

    function fitItems(items) {
        contentHeight = heightFor(items)
    }

    function rewind() {
        area.scrollTo(0)
    }

    fitsContents: true
    minimumContentHeight: heightFor(1)
    maximumContentHeight: heightFor(capacity)

    leadingItems: ItemView {
        objectName: "containerItemWidget"
        width: 16
        height: 16
    }

    titleItems: MiniButton {
        objectName: "upButton"
        text: tr("Open parent container")
        image: "/images/ui/up"
    }

    Pager {
        objectName: "pagePanel"
        width: parent.width
        height: 18
        visible: root.paged
    }

    ScrollArea {
        id: area
        anchors.fill: parent
        anchors.topMargin: root.paged ? 20 : 0
        alwaysShowBar: true
        rowPitch: root.cellHeight
        // The gap between the grid's rows, which the view's whole rows leave off at the end.
        spacing: grid.spacing
        scrollBar.objectName: "miniwindowScrollBar"

        Grid {
            id: grid
            objectName: "contentsPanel"
            columns: 5
            spacing: Theme.tiny
        }
    }
}
