import QtQuick
import Velmo

// A window of the side panels; `velmo::MiniWindow` gives it its behaviour. Its children fill its body.
Rectangle {
    id: root

    default property alias contents: body.data
    property alias title: titleLabel.text
    property alias image: icon.image
    // Items for the title bar: before the title, and before the window's own buttons.
    property alias leadingItems: leading.data
    property alias titleItems: extras.data
    property bool closable: true
    property bool resizable: true
    property bool opened: true
    property bool minimized: false
    property bool locked: false
    property int contentHeight: 100
    property int minimumContentHeight: 32
    property int maximumContentHeight: 2000
    // It sizes itself to what it holds, as a container's does: a panel that shares out its height leaves it so.
    property bool fitsContents: false
    readonly property int frameHeight: bar.height + Theme.small + grip.height

    signal resized

    // Whether it gives up height, down to its least, when its panel is short of room; not for one whose
    // heights are fixed steps.
    property bool shrinks: resizable
    // The height it asks for, and how much of it it can give up.
    readonly property int naturalHeight: minimized ? bar.height + 2 : frameHeight + boundedContentHeight
    readonly property int spareHeight: opened && !minimized && shrinks ? boundedContentHeight - minimumContentHeight : 0
    readonly property int boundedContentHeight: Math.max(minimumContentHeight, Math.min(maximumContentHeight, contentHeight))
    // The share of its spare height that its panel takes back.
    readonly property real squeeze: parent && parent.squeeze !== undefined ? parent.squeeze : 0

    width: 192
    height: naturalHeight - Math.ceil(spareHeight * squeeze)
    visible: opened
    radius: Theme.radius
    color: Theme.glass
    border.color: Theme.line
    layer.enabled: cachePanels
    layer.effect: PanelLayer {}
    Ui.solid: true
    Ui.content: body

    Rectangle {
        id: bar
        objectName: "miniwindowTopBar"
        x: 1
        y: 1
        width: parent.width - 2
        height: 22
        radius: root.radius - 1
        color: Theme.raised
        Ui.moves: root

        Row {
            id: leading
            x: Theme.small + 1
            anchors.verticalCenter: parent.verticalCenter

            Picture {
                id: icon
                width: 14
                height: 14
                visible: hasImage
            }
        }

        Label {
            id: titleLabel
            anchors.left: leading.right
            anchors.leftMargin: Theme.small
            width: buttons.x - x - Theme.tiny
            height: parent.height
            font.pixelSize: Theme.fontSmall
            font.weight: Font.DemiBold
        }
    }

    Row {
        id: buttons
        x: root.width - width - 3
        anchors.verticalCenter: bar.verticalCenter

        Row {
            id: extras
        }

        MiniButton {
            objectName: "lockButton"
            text: root.locked ? tr("Unlock") : tr("Lock")
            image: root.locked ? "/images/ui/locked" : "/images/ui/unlocked"
        }

        MiniButton {
            objectName: "minimizeButton"
            text: root.minimized ? tr("Maximize") : tr("Minimize")
            image: root.minimized ? "/images/ui/plus" : "/images/ui/minus"
        }

        MiniButton {
            objectName: "closeButton"
            text: tr("Close")
            image: "/images/ui/close"
            visible: root.closable
            Ui.onClicked: root.Ui.close()
        }
    }

    Item {
        id: body
        anchors.fill: parent
        anchors.margins: Theme.small
        anchors.topMargin: bar.height + 1 + Theme.small
        anchors.bottomMargin: grip.height - 1
        visible: !root.minimized
    }

    ResizeBorder {
        id: grip
        objectName: "bottomResizeBorder"
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.small + 1
        radius: 2
        visible: root.resizable && !root.minimized
        value: body.height
        minimum: root.minimumContentHeight
        maximum: root.maximumContentHeight
        onResized: value => root.contentHeight = value
        Ui.onDragEnded: root.resized()
    }
}
