import QtQuick
import Velmo

// Column headers that sort, over the offers. The code names the headers and fills the rows.
Well {
    id: root

    property alias emptyText: rows.emptyText

    implicitWidth: 400
    implicitHeight: 120

    Row {
        objectName: "header"
        x: Theme.small
        y: Theme.small
        width: root.width - 2 * Theme.small - 8
        height: 22
    }

    Rectangle { x: Theme.small; y: 27; width: root.width - 2 * Theme.small; height: 1; color: Theme.faintLine }

    List {
        id: rows
        objectName: "rows"
        x: Theme.small
        y: 30
        width: root.width - 2 * Theme.small
        height: root.height - y - Theme.small
        spacing: 1
        row: OfferRow {}
    }
}
