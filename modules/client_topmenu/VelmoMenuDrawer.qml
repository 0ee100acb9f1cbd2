import QtQuick
import Velmo

Panel {
    objectName: "menuDrawer"
    color: Theme.window
    border.color: Theme.line

    Shadow {}

    Heading {
        objectName: "title"
        x: Theme.padding
        width: search.x - x - Theme.gap
        height: 48
    }

    SearchField {
        id: search
        objectName: "search"
        x: parent.width - width - 10
        y: 10
        width: 140
    }

    Grid {
        objectName: "grid"
        x: Theme.gap
        y: 50
        columns: 6
        spacing: Theme.small
    }

    EmptyNotice {
        objectName: "empty"
        anchors.topMargin: 44
        text: "Nada encontrado."
    }
}
