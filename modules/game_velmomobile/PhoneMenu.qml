import QtQuick
import Velmo

Panel {
    color: Theme.window
    border.color: Theme.line

    Heading {
        objectName: "titulo"
        x: Theme.padding
        width: close.x - x
        height: 40
    }

    VelmoImgBotao {
        id: close
        objectName: "fechar"
        anchors { top: parent.top; right: parent.right; margins: Theme.small }
        height: 32
        image: "/images/ui/close"
        text: "Fechar"
    }

    ScrollArea {
        id: groups
        objectName: "grupos"
        anchors { top: parent.top; bottom: parent.bottom; left: parent.left; margins: Theme.gap; topMargin: 40 }
        width: 150
        spacing: 3
    }

    ScrollArea {
        anchors { top: groups.top; bottom: groups.bottom; left: groups.right; right: parent.right }
        anchors { leftMargin: Theme.gap; rightMargin: Theme.gap }

        Grid {
            objectName: "itens"

            readonly property int tileWidth: (width + spacing) / columns - spacing

            width: parent.width
            columns: Math.max(1, Math.floor(width / 92))
            spacing: 6
        }
    }
}
