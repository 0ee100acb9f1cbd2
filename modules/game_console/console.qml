import QtQuick
import QtQuick.Templates as T
import Velmo

// Laid out with anchors, which the phone HUD changes.
Rectangle {
    id: root
    objectName: "consolePanel"

    property bool fillsParent: false

    anchors.fill: parent
    anchors.margins: fillsParent ? 0 : Theme.small
    anchors.topMargin: 0
    anchors.rightMargin: fillsParent ? 0 : parent.spareWidth + Theme.small
    radius: Theme.radius
    color: Theme.alpha(Theme.window, 0.84)
    border.color: Theme.line
    layer.enabled: cachePanels
    layer.effect: PanelLayer {}
    Ui.solid: true
    Ui.focusable: true

    ConsoleTool {
        id: previous
        objectName: "prevChannelButton"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 3
        implicitWidth: 22
        iconSize: 10
        image: "/images/ui/left"
        text: tr("Previous tab") + " (Shift+Tab)"
    }

    TabBar {
        id: tabBar
        objectName: "consoleTabBar"
        anchors.left: previous.right
        anchors.right: next.left
        anchors.top: parent.top
        anchors.topMargin: 1
        height: 26
    }

    ConsoleTool {
        id: next
        objectName: "nextChannelButton"
        anchors.right: close.left
        anchors.top: previous.top
        implicitWidth: 22
        iconSize: 10
        image: "/images/ui/right"
        text: tr("Next tab") + " (Tab)"
    }

    ConsoleTool {
        id: close
        objectName: "closeChannelButton"
        anchors.right: channels.left
        anchors.top: previous.top
        implicitWidth: 22
        iconSize: 10
        image: "/images/ui/close"
        text: tr("Close this channel") + " (Ctrl+E)"
    }

    ConsoleTool {
        id: channels
        objectName: "channelsButton"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 3
        implicitWidth: 22
        image: "/game_console/images/channels"
        text: tr("Open new channel") + " (Ctrl+O)"
    }

    Item {
        objectName: "consoleContentPanel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: tabBar.bottom
        anchors.bottom: edit.top
        anchors.margins: 3
        anchors.leftMargin: Theme.gap

        Flickable {
            id: buffer
            objectName: "consoleBuffer"

            property int linesHeight: 0
            readonly property font font: Qt.font({family: Theme.font, pixelSize: Theme.fontNormal, weight: Font.Medium})

            anchors.fill: parent
            contentHeight: lines.height
            interactive: false
            clip: true

            T.ScrollBar.vertical: ScrollBar { visible: buffer.linesHeight > buffer.height }

            Item {
                id: lines
                objectName: "consoleLines"
                width: buffer.width - 10
                height: Math.max(buffer.linesHeight, buffer.height)
            }
        }
    }

    ConsoleTool {
        id: sayMode
        objectName: "sayModeButton"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: Theme.small
        flat: false
    }

    Label {
        anchors.fill: edit
        leftPadding: Theme.gap
        text: tr("Press Enter to talk")
        color: Theme.hint
        visible: !edit.visible
    }

    TextField {
        id: edit
        objectName: "consoleTextEdit"
        anchors.left: sayMode.right
        anchors.right: walkMode.left
        anchors.bottom: parent.bottom
        anchors.margins: Theme.small
        anchors.rightMargin: 6
        height: 24
        maximumLength: 255
        placeholderText: tr("Type a message...")
        // The game's keys come first, and it gets what they leave.
        Ui.takesKeys: false
    }

    CheckBox {
        id: walkMode
        objectName: "toggleChat"
        anchors.right: clear.left
        anchors.rightMargin: Theme.small
        anchors.verticalCenter: sayMode.verticalCenter
        text: "WASD"
        textColor: checked ? Theme.gold : Theme.quiet
        font.pixelSize: Theme.fontTiny
        font.weight: Font.DemiBold
    }

    ConsoleTool {
        id: clear
        objectName: "clearChannelButton"
        anchors.right: ignore.left
        anchors.top: sayMode.top
        image: "/game_console/images/clear"
        text: tr("Clear Messages")
    }

    ConsoleTool {
        id: ignore
        objectName: "ignoreButton"
        anchors.right: parent.right
        anchors.rightMargin: 3
        anchors.top: sayMode.top
        image: "/game_console/images/ignore"
        text: tr("Ignore players")
    }
}
