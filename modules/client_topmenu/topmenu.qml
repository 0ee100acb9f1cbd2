import QtQuick
import Velmo

Rectangle {
    objectName: "topMenu"

    // The game screen thins the bar out where the map runs under it.
    property color tint: "white"

    width: parent.width
    height: 38
    color: Theme.alpha(Theme.window, 0.65 + 0.35 * tint.a)
    Ui.solid: true

    Separator {
        anchors.bottom: parent.bottom
        width: parent.width
        color: Theme.line
    }

    Row {
        id: left
        objectName: "leftButtonsPanel"
        x: Theme.small
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1
        layer.enabled: cachePanels
        layer.effect: PanelLayer {}
    }

    Row {
        id: pinned
        objectName: "pinnedPanel"

        // Whether the category buttons, with their captions, would run past the right buttons.
        readonly property bool crowded: {
            let wanted = 0
            for (let i = 0; i < children.length; ++i) {
                const child = children[i]
                if (child.visible)
                    wanted += (child.objectName.startsWith("cat_") ? 96 : child.implicitWidth) + spacing
            }
            return wanted > right.x - left.x - left.width - 2 * Theme.small
        }

        x: Math.max(left.x + left.width + Theme.small, Math.round((parent.width - width) / 2))
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1
        visible: false
        layer.enabled: cachePanels
        layer.effect: PanelLayer {}
        Component.onCompleted: Ui.shown = false
    }

    Row {
        id: right
        objectName: "rightButtonsPanel"
        x: parent.width - width - Theme.small
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1
        layer.enabled: cachePanels
        layer.effect: PanelLayer {}
    }

    Item {
        objectName: "storagePanel"
        visible: false
    }

    Row {
        x: Theme.gap
        y: parent.height
        spacing: Theme.gap

        OutlinedLabel {
            objectName: "fpsLabel"
            text: "FPS: 0"
            font.pixelSize: Theme.fontTiny
            visible: false
        }

        OutlinedLabel {
            objectName: "pingLabel"
            text: "Ping: ??"
            color: Theme.gold
            font.pixelSize: Theme.fontTiny
            visible: false
        }
    }
}
