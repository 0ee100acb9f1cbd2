import QtQuick
import Velmo

// The selected item's description, one kind a row.
Well {
    ScrollArea {
        anchors.fill: parent
        anchors.margins: Theme.gap

        Column {
            objectName: "detailsTable"
            width: parent.width
            spacing: Theme.small
        }
    }

    EmptyNotice { objectName: "detailsEmpty"; text: "Selecione um item para ver os detalhes." }
}
