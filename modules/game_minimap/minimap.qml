import QtQuick
import Velmo

MiniWindow {
    objectName: "minimapWindow"
    title: tr("Minimap")
    image: "/images/topbuttons/velmo/minimap"
    minimumContentHeight: 64
    // Its size button steps through fixed heights.
    shrinks: false
    contentHeight: 133

    titleItems: MiniButton {
        objectName: "sizeButton"
        text: "Tamanho"
        image: "/game_minimap/images/size"
    }

    Item {
        objectName: "contentsPanel"
        anchors.fill: parent
        anchors.bottomMargin: city.height

        Minimap {
            id: map
            objectName: "minimap"

            // It lies over the whole game screen.
            property bool full: false

            anchors.fill: parent
            anchors.topMargin: parent?.topInset ?? 0
            // Full, it hides the screen: beyond the region's picture lies its sea.
            color: full ? "#0b1a2e" : "#1f007a"
            buttonSize: full ? 32 : 18

            Column {
                readonly property int buttonSize: map.buttonSize

                x: Theme.tiny
                y: Theme.tiny
                spacing: Theme.tiny

                MinimapCtrlButton {
                    objectName: "fullMapButton"
                    text: (map.full ? "Fechar o mapa" : "Mapa em tela cheia") + " (Ctrl+Tab)"
                    image: map.full ? "/game_minimap/images/shrink" : "/game_minimap/images/expand"
                }

                MinimapCtrlButton {
                    objectName: "marks"
                    text: Ui.isOn ? "Mostrar marcas" : "Ocultar marcas"
                    image: Ui.isOn ? "/game_minimap/images/marks_hidden" : "/game_minimap/images/marks"
                }

                Item { width: 1; height: Theme.small }

                MinimapCtrlButton {
                    objectName: "routeStop"
                    text: "Parar GPS"
                    image: "/game_minimap/images/route_stop"
                    visible: false
                }
            }

            OutlinedLabel {
                objectName: "posLabel"
                anchors { left: parent.left; bottom: parent.bottom; margins: map.full ? Theme.gap : Theme.tiny }
                font.pixelSize: map.full ? Theme.fontLarge : Theme.fontTiny
            }
        }
    }

    Label {
        id: city
        objectName: "cityLabel"
        anchors { left: parent.left; right: floorName.left; bottom: parent.bottom; leftMargin: 1 }
        height: 15
        verticalAlignment: Text.AlignBottom
        font.pixelSize: Theme.fontTiny
        font.bold: true
    }

    Label {
        id: floorName
        objectName: "floorLabel"
        anchors { right: parent.right; baseline: city.baseline; rightMargin: 1 }
        color: Theme.quiet
        font.pixelSize: Theme.fontTiny
    }
}
