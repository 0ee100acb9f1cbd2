import QtQuick
import Velmo

Panel {
    id: root

    component Tool: VelmoImgBotao {
        width: (root.width - 4) / 4
        height: 24
        border.width: 0
    }

    color: Theme.glass
    border.color: Theme.line

    Minimap {
        objectName: "mapa"
        anchors { fill: parent; margins: Theme.tiny; bottomMargin: tools.height + Theme.tiny }

        OutlinedLabel {
            objectName: "coords"
            anchors { left: parent.left; bottom: parent.bottom; margins: Theme.tiny }
            font.pixelSize: Theme.fontTiny
        }
    }

    Row {
        id: tools
        x: Theme.tiny
        y: root.height - height - 1

        Tool { objectName: "zoomMais"; image: "/images/ui/plus"; text: "Aproximar" }
        Tool { objectName: "zoomMenos"; image: "/images/ui/minus"; text: "Afastar" }
        Tool { objectName: "centralizar"; icon: "ic_centro"; text: "Centralizar" }
        Tool { objectName: "expandir"; icon: "ic_expandir"; text: "Mapa em tela cheia" }
    }
}
