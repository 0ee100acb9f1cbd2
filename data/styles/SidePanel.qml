import QtQuick
import Velmo

// A column of mini windows, which scrolls when they are too many. Where it is empty, the mouse goes through.
Rectangle {
    id: root

    // Where a dragged window would be put; -1 while none is over the panel.
    property int dropIndex: -1
    // Whether the windows that can shrink do so before the panel scrolls.
    property bool squeezes: true
    // How far it is scrolled down.
    property alias scrolled: view.contentY

    implicitWidth: 200
    color: "transparent"
    Ui.content: column

    Rectangle {
        anchors.fill: parent
        color: Theme.alpha(Theme.gold, 0.08)
        visible: root.dropIndex >= 0
    }

    Flickable {
        id: view
        anchors.fill: parent
        contentHeight: column.height + 2 * Theme.small
        interactive: false
        clip: contentHeight > height
        // What no longer overflows scrolls back into view.
        onContentHeightChanged: contentY = Math.max(0, Math.min(contentY, contentHeight - height))
        onHeightChanged: contentY = Math.max(0, Math.min(contentY, contentHeight - height))

        // Behind the windows and the gaps between them, so that the map's names do not show there.
        Rectangle {
            x: column.x
            y: column.y
            width: column.width
            height: column.height
            radius: Theme.radius
            color: Theme.glass
            visible: column.height > 0 && root.color.a < 1
            layer.enabled: cachePanels
            layer.effect: PanelLayer {}
        }

        Column {
            id: column

            // Where the windows ask for more than the panel's height, those that can shrink give up this share of
            // what they can spare; only beyond that does the panel scroll.
            readonly property real squeeze: {
                if (!root.squeezes)
                    return 0
                let asked = 2 * Theme.small - spacing
                let spare = 0
                for (let i = 0; i < children.length; ++i) {
                    const one = children[i]
                    if (!one.visible || one.naturalHeight === undefined)
                        continue
                    asked += one.naturalHeight + spacing
                    spare += one.spareHeight
                }
                return spare > 0 ? Math.max(0, Math.min(1, (asked - root.height) / spare)) : 0
            }

            x: Theme.small
            y: Theme.small
            width: root.width - 2 * Theme.small
            spacing: Theme.small
        }

        Rectangle {
            readonly property var windows: Array.from(column.children).filter(one => !(one instanceof ShaderEffectSource || one instanceof PanelLayer))
            readonly property Item next: windows[root.dropIndex] ?? null

            x: column.x
            y: column.y - 3 + (next ? next.y : column.height + column.spacing)
            width: column.width
            height: 2
            color: Theme.gold
            visible: root.dropIndex >= 0
        }
    }

    Rectangle {
        x: root.width - 3
        y: view.visibleArea.yPosition * root.height
        width: 2
        height: view.visibleArea.heightRatio * root.height
        color: Theme.quiet
        visible: view.clip
    }
}
