import QtQuick
import Velmo

// The explored map with its marks and buttons; `UIMinimap` drives it. Its children lie over the map.
Rectangle {
    id: root

    property bool autowalk: true
    property int zoom: 0
    property bool floorButtons: true
    property bool zoomButtons: true
    property int buttonSize: 18

    // The parent of `MinimapPin`s.
    component Layer: Item {
        readonly property Item map: view
        readonly property int zoom: root.zoom

        anchors.fill: parent
    }

    implicitWidth: 184
    implicitHeight: 132
    color: "#1f007a"
    clip: true

    MinimapView {
        id: view
        objectName: "view"
        anchors.fill: parent
        tileSize: Math.pow(2, root.zoom + 2)

        Layer { objectName: "alternatives"; visible: false }
        Layer { objectName: "flags" }
        Layer { MinimapCross { objectName: "cross" } }
    }

    Column {
        readonly property int buttonSize: root.buttonSize

        anchors { top: parent.top; right: parent.right; margins: Theme.tiny }
        spacing: Theme.tiny

        MinimapCtrlButton { objectName: "zoomInButton"; text: tr("Zoom in"); image: "/images/ui/plus"; visible: root.zoomButtons }
        MinimapCtrlButton { objectName: "zoomOutButton"; text: tr("Zoom out"); image: "/images/ui/minus"; visible: root.zoomButtons }
        MinimapCtrlButton { objectName: "floorUpButton"; text: tr("Floor up"); image: "/images/ui/up"; visible: root.floorButtons }
        MinimapCtrlButton { objectName: "floorDownButton"; text: tr("Floor down"); image: "/images/ui/down"; visible: root.floorButtons }

        MinimapCtrlButton {
            objectName: "resetButton"
            text: tr("Center")
            image: "/images/game/minimap/center"
            visible: root.floorButtons || root.zoomButtons
        }
    }
}
