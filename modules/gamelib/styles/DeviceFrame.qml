import QtQuick
import QtQuick.Templates as T
import Velmo

// A handheld device as a window: a frame in the accent colour with a notch, a title bar with a back button, a title,
// an action and a close button, a screen, and a home button below it. It moves by its frame. Its size is its
// `implicitWidth` and `implicitHeight`; where the window is shorter, the screen scrolls.
Rectangle {
    id: root

    default property alias contents: body.data
    // Items that lie over the screen, such as cards.
    property alias overlay: cards.data
    property alias title: titleLabel.text
    property color accent: "#3478dc"
    property int notchWidth: 70
    property int notchHeight: 6
    property int homeWidth: 46
    property int homeHeight: 14
    // How far the screen shrinks before it scrolls.
    property int minimumScreenHeight: 340
    readonly property int topInset: parent.topInset ?? 0
    readonly property int screenWidth: screen.width
    // On a short screen, as a phone held sideways, the frame gives the screen what it can spare.
    readonly property bool compact: height < 420

    x: Math.round((parent.width - width) / 2)
    y: Math.round((parent.height + topInset - height) / 2)
    width: Math.min(implicitWidth, parent.width - Theme.small)
    height: Math.min(implicitHeight, parent.height - topInset - Theme.small)
    implicitWidth: 320
    implicitHeight: 620
    radius: 18
    color: "#060d18"
    border.color: accent
    border.width: 3
    Ui.solid: true
    Ui.focusable: true
    Ui.isWindow: true
    Ui.content: body
    Ui.moves: root

    Shadow {
        radius: root.radius
    }

    Rectangle {
        objectName: "notch"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.compact ? 3 : 7
        width: root.notchWidth
        height: root.notchHeight
        radius: height / 2
        color: root.accent
    }

    Rectangle {
        id: bar
        objectName: "titleBar"
        x: 9
        y: root.compact ? 12 : 20
        width: root.width - 18
        height: root.compact ? 30 : 34
        radius: Theme.radius
        color: root.accent

        IconButton {
            objectName: "backButton"
            id: back
            x: 4
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: 26
            iconSize: 12
            flat: true
            visible: false
            text: "Voltar"
            image: "/images/ui/left"
        }

        Heading {
            id: titleLabel
            objectName: "titleLabel"
            anchors.left: back.visible ? back.right : parent.left
            anchors.leftMargin: back.visible ? Theme.small : Theme.padding
            anchors.right: action.visible ? action.left : close.left
            anchors.rightMargin: Theme.small
            height: parent.height
            font.pixelSize: Theme.fontNormal
            elide: Text.ElideRight
            text: "Inicio"
        }

        Button {
            id: action
            objectName: "titleAction"
            anchors.right: close.left
            anchors.rightMargin: Theme.small
            anchors.verticalCenter: parent.verticalCenter
            implicitHeight: 24
            padding: Theme.gap
            visible: false
        }

        IconButton {
            id: close
            objectName: "closeButton"
            x: parent.width - width - 4
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: 26
            iconSize: 12
            flat: true
            text: "Fechar"
            image: "/images/ui/close"
            Ui.onClicked: root.Ui.close()
        }
    }

    Rectangle {
        id: screen
        x: 9
        anchors.top: bar.bottom
        anchors.topMargin: root.compact ? 3 : 4
        anchors.bottom: home.top
        anchors.bottomMargin: root.compact ? 4 : 7
        width: root.width - 18
        radius: Theme.radius
        color: Theme.window
        clip: true

        Flickable {
            id: view
            anchors.fill: parent
            contentWidth: width
            contentHeight: body.height
            interactive: false
            Ui.solid: true

            T.ScrollBar.vertical: ScrollBar { visible: view.contentHeight > view.height }

            Item {
                id: body
                width: view.width
                height: Math.max(view.height, root.minimumScreenHeight)
            }
        }

        Item {
            id: cards
            anchors.fill: parent
        }
    }

    Rectangle {
        id: home
        objectName: "homeButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.compact ? 4 : 7
        width: root.homeWidth
        height: root.homeHeight
        radius: height / 2
        color: Ui.hovered ? Qt.lighter(root.accent, 1.3) : root.accent
        Ui.tooltip: "Inicio"
        Ui.cursor: Qt.PointingHandCursor
        Ui.onClicked: {}
    }
}
