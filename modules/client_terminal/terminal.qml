import QtQuick
import Velmo

Rectangle {
    id: root
    objectName: "terminalWindow"

    property bool poped: false
    // Where it is while it floats.
    property rect floating
    property rect dragStart

    x: poped ? Math.max(0, Math.min(floating.x, parent.width - width)) : 0
    y: poped ? Math.max(0, Math.min(floating.y, parent.height - height)) : 0
    z: 1
    width: poped ? Math.min(Math.max(floating.width, 200), parent.width) : parent.width
    height: poped ? Math.min(Math.max(floating.height, 90), parent.height) : parent.height
    color: Theme.alpha(Theme.well, 0.96)
    border.color: poped ? Theme.line : "transparent"
    radius: poped ? Theme.small : 0
    Ui.solid: true
    Ui.isWindow: true
    Ui.focusable: true
    Ui.focusProxy: command

    component Editor: TextEdit {
        textFormat: TextEdit.PlainText
        font: prompt.font
        selectionColor: Theme.alpha(Theme.accent, 0.35)
        Ui.control: true
        Ui.cursor: Qt.IBeamCursor
    }

    FontMetrics {
        id: metrics
        font: prompt.font
    }

    // As the other windows' bars, only lower.
    Rectangle {
        id: titleBar
        objectName: "titleBar"
        x: 1
        y: 1
        width: parent.width - 2
        height: root.poped ? 17 : 0
        radius: root.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.raised }
            GradientStop { position: 1; color: Theme.window }
        }
        visible: root.poped
        Ui.onDragStarted: root.dragStart = Qt.rect(root.x, root.y, root.width, root.height)
        Ui.onDragged: (dx, dy) => {
            root.floating = Qt.rect(root.dragStart.x + dx, root.dragStart.y + dy, root.width, root.height)
        }

        Heading {
            x: Theme.gap
            height: parent.height
            font.pixelSize: Theme.fontSmall
            text: "Terminal"
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.gold }
                GradientStop { position: 0.6; color: Theme.faintLine }
            }
        }
    }

    ScrollArea {
        objectName: "terminalScroll"
        anchors.fill: parent
        anchors.margins: Theme.small
        anchors.topMargin: titleBar.height + Theme.small
        anchors.bottomMargin: commandLine.height + Theme.small
        // Its lines are all of one height, so that the oldest in view shows whole.
        rowPitch: Math.round(metrics.height)

        Item {
            width: parent.width
            height: buffer.height

            Column {
                id: buffer
                objectName: "terminalBuffer"
                width: parent.width
            }

            // The same text, unseen, so that it can be selected across lines.
            Editor {
                objectName: "terminalSelectText"
                anchors.fill: parent
                readOnly: true
                activeFocusOnPress: false
                persistentSelection: true
                wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
                color: "transparent"
                selectedTextColor: "transparent"
            }
        }
    }

    Rectangle {
        id: commandLine
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.min(command.implicitHeight, root.height / 2)
        color: Theme.panel
        clip: true

        TerminalLabel {
            id: prompt
            width: 18
            padding: 5
            text: ">"
            color: Theme.gold
        }

        Editor {
            id: command
            objectName: "commandTextEdit"
            anchors.fill: parent
            anchors.leftMargin: prompt.width
            topPadding: 5
            bottomPadding: 5
            wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
            color: "white"
            Ui.takesKeys: true
        }
    }

    ResizeBorder {
        objectName: "rightResizeBorder"
        anchors.right: parent.right
        height: parent.height
        width: 4
        visible: root.poped
        vertical: false
        value: root.width
        onResized: value => root.floating = Qt.rect(root.x, root.y, value, root.height)
    }

    ResizeBorder {
        objectName: "bottomResizeBorder"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 4
        visible: root.poped
        value: root.height
        onResized: value => root.floating = Qt.rect(root.x, root.y, root.width, value)
    }

    IconButton {
        objectName: "closeButton"
        x: parent.width - width - (root.poped ? 2 : Theme.large)
        y: root.poped ? 0 : Theme.small
        implicitWidth: 18
        iconSize: 10
        flat: true
        image: "/images/ui/close"
        text: tr("Close")
        Ui.onClicked: root.Ui.close()
    }
}
