import QtQuick
import QtQuick.Templates as T
import Velmo

// A movable window with a title and a close button. Its size is its `implicitWidth` and `implicitHeight`
// (by default, the height of its first child); on a smaller screen its body scrolls.
Rectangle {
    id: root

    default property alias contents: body.data
    property alias title: titleLabel.text
    property alias titleId: titleLabel.objectName
    property alias image: icon.image
    // Items for the title bar, left of the close button.
    property alias titleItems: extras.data
    property bool closable: true
    // More room between the title bar's items and the close button, for a larger button laid over it.
    property int closeRoom: 0
    property int padding: Theme.padding
    // How far the body shrinks before it scrolls; lower them where the layout can give way.
    property int minimumBodyWidth: implicitWidth - 2 * padding
    property int minimumBodyHeight: implicitHeight - bar.height - 2 * padding
    // A body that cannot shrink enough across may be drawn smaller, down to this scale, before it scrolls
    // sideways: for a window whose layout is drawn for one width. 1 keeps it at its size.
    property real minimumScale: 1
    property real bodyScale: 1

    // Not a binding: a body whose size follows its contents would loop through its own scale.
    function fitScale() {
        const room = view.width - 2 * padding
        bodyScale = room > 0 && minimumBodyWidth > 0 ? Math.max(minimumScale, Math.min(1, room / minimumBodyWidth)) : 1
    }

    onMinimumBodyWidthChanged: Qt.callLater(fitScale)
    onMinimumScaleChanged: Qt.callLater(fitScale)
    onPaddingChanged: Qt.callLater(fitScale)
    Component.onCompleted: fitScale()
    // A window on the game screen keeps below the top bar by the screen's inset; one beside the bar finds it.
    readonly property Item topBar: {
        const siblings = parent ? parent.children : []
        for (let i = 0; i < siblings.length; ++i) {
            if (siblings[i].objectName === "topMenu")
                return siblings[i]
        }
        return null
    }
    readonly property int topInset: parent.topInset ?? (topBar && topBar.visible ? topBar.height : 0)

    x: Math.round((parent.width - width) / 2)
    y: Math.round((parent.height + topInset - height) / 2)
    width: Math.min(implicitWidth, parent.width - Theme.small)
    height: Math.min(implicitHeight, parent.height - topInset - Theme.small)
    implicitWidth: 360
    implicitHeight: bar.height + 2 * padding + Math.ceil(body.children.length > 0 ? body.children[0].implicitHeight : 0)
    radius: Theme.gap
    color: Theme.window
    border.color: Theme.line
    Ui.solid: true
    Ui.focusable: true
    Ui.isWindow: true
    Ui.content: body

    Shadow {
        radius: root.radius
    }

    Rectangle {
        id: bar
        objectName: "titleBar"
        x: 1
        y: 1
        width: root.width - 2
        height: 36
        radius: root.radius - 1
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.raised }
            GradientStop { position: 1; color: Theme.window }
        }
        Ui.moves: root

        Picture {
            id: icon
            x: Theme.padding - 1
            anchors.verticalCenter: parent.verticalCenter
            width: hasImage ? 20 : 0
            height: 20
        }

        Heading {
            id: titleLabel
            anchors.left: icon.right
            anchors.leftMargin: icon.hasImage ? Theme.gap : 0
            width: extras.x - x - Theme.gap
            height: parent.height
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

    Row {
        id: extras
        anchors.right: closeButton.left
        anchors.rightMargin: Theme.gap + root.closeRoom
        anchors.verticalCenter: bar.verticalCenter
        spacing: Theme.gap
    }

    IconButton {
        id: closeButton
        objectName: "closeButton"
        x: root.width - width - 7
        anchors.verticalCenter: bar.verticalCenter
        implicitWidth: 24
        iconSize: 12
        flat: true
        visible: root.closable
        text: tr("Close")
        image: "/images/ui/close"
        Ui.onClicked: root.Ui.close()
    }

    Flickable {
        id: view
        objectName: "windowBody"
        anchors.fill: parent
        anchors.topMargin: bar.height
        contentWidth: Math.ceil(body.width * body.scale) + 2 * root.padding
        contentHeight: Math.ceil(body.height * body.scale) + 2 * root.padding
        interactive: false
        clip: contentWidth > width || contentHeight > height
        Ui.solid: true
        onWidthChanged: Qt.callLater(root.fitScale)

        T.ScrollBar.vertical: ScrollBar { visible: view.contentHeight > view.height }
        T.ScrollBar.horizontal: ScrollBar { visible: view.contentWidth > view.width }

        Item {
            id: body
            x: root.padding
            y: root.padding
            width: Math.max((view.width - 2 * root.padding) / scale, root.minimumBodyWidth)
            height: Math.max((view.height - 2 * root.padding) / scale, root.minimumBodyHeight)
            scale: root.bodyScale
            transformOrigin: Item.TopLeft
            // Text is drawn for its own size; a smaller body is drawn whole and then filtered down, so that no
            // thin stroke of a letter falls between two pixels.
            layer.enabled: scale < 1
            layer.smooth: true
        }
    }
}
