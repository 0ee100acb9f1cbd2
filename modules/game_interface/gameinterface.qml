import QtQuick
import Velmo

Item {
    id: root
    objectName: "gameRootPanel"

    // The map fills the window and the panels lie over it; otherwise it gets the room that they leave.
    property bool overlaid: false
    property int barHeight: 0
    readonly property int topInset: overlaid ? barHeight : 0
    // On-screen messages also keep below what a HUD lays across the top of the map.
    property int messagesClear: 0
    property int messagesRightClear: 0
    readonly property int messagesTop: Math.max(topInset, messagesClear)
    readonly property int messagesRight: Math.max(rightInset, messagesRightClear)
    // What the side panels take of the width.
    readonly property int leftInset: leftPanel.visible ? leftPanel.width : 0
    readonly property int rightInset: rightPanel.visible ? rightPanel.width : 0

    anchors.fill: parent
    anchors.topMargin: overlaid ? 0 : barHeight
    Ui.focusable: true
    Ui.keyRepeat: 200

    MapView {
        objectName: "gameMapPanel"
        anchors.fill: parent
        anchors.leftMargin: root.overlaid ? 0 : bottomPanel.x
        anchors.rightMargin: root.overlaid ? 0 : bottomPanel.anchors.rightMargin
        anchors.bottomMargin: root.overlaid ? 0 : bottomPanel.height
        Ui.solid: true

        IconButton {
            objectName: "showTopMenuButton"
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.tiny
            z: 1
            width: 44
            height: 20
            iconSize: 14
            visible: false
            image: "/game_interface/images/show_top_menu"
            text: tr("Show Top Menu")
        }
    }

    Rectangle {
        id: bottomPanel
        objectName: "gameBottomPanel"

        // Over the map, what it holds keeps clear of this much at its right, where other panels float.
        readonly property int spareWidth: root.overlaid ? Math.max(0, x + width - (root.width / 2 + 176)) : 0

        anchors.left: parent.left
        anchors.leftMargin: leftPanel.visible ? leftPanel.width : 0
        anchors.right: parent.right
        anchors.rightMargin: rightPanel.visible ? rightPanel.width : 0
        anchors.bottom: parent.bottom
        height: splitter.anchors.bottomMargin
        color: root.overlaid ? "transparent" : Theme.window
    }

    Splitter {
        id: splitter
        objectName: "bottomSplitter"
        anchors.leftMargin: bottomPanel.anchors.leftMargin
        anchors.rightMargin: bottomPanel.anchors.rightMargin + bottomPanel.spareWidth
        anchors.bottomMargin: 140
    }

    GameSidePanel {
        id: leftPanel
        objectName: "gameLeftPanel"

        readonly property bool switchedOn: Ui.isOn

        anchors.left: parent.left
    }

    GameSidePanel {
        id: rightPanel
        objectName: "gameRightPanel"
        anchors.right: parent.right
    }

    Item { objectName: "mouseGrabber" }
}
