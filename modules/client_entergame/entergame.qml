import QtQuick
import QtQuick.Layouts
import Velmo

Item {
    id: root

    // "desktop", or a phone's "landscape" or "portrait".
    property string form: "desktop"
    property int desktopWidth: 236
    property int desktopHeight: 0
    // The height of the top bar.
    property int topInset: 0
    // Two columns; a desktop window that is too low for one gets them too.
    readonly property bool wide: form === "landscape" || (form === "desktop" && parent.height - topInset < 520)
    readonly property bool portrait: form === "portrait"
    readonly property bool plain: wide || portrait
    readonly property int margin: portrait ? 22 : 24
    readonly property int fieldHeight: portrait ? 44 : wide ? 42 : 36

    objectName: "enterGame"
    width: portrait ? Math.min(parent.width - 24, 500) : wide ? Math.min(parent.width - 20, 780) : desktopWidth
    height: portrait ? 450 : wide ? 286 : desktopHeight || actions.y + actions.height + Theme.padding
    x: Math.round((parent.width - width) / 2)
    // A low window keeps the card clear of the version line at the bottom of the background.
    y: wide ? topInset + 10 : Math.round((parent.height + (portrait ? 0 : topInset) - height) / 2)
    Ui.focusable: true
    Ui.focusProxy: account

    Panel {
        id: card
        anchors.fill: parent
        anchors.topMargin: root.plain ? 0 : logo.height - Theme.small
        radius: Theme.padding
        color: Theme.window
        border.color: Theme.line

        Shadow {
            radius: card.radius
        }

        Rectangle {
            objectName: "edge"
            x: card.radius
            width: card.width - 2 * x
            height: 2
            visible: !root.plain
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.alpha(Theme.gold, 0) }
                GradientStop { position: 0.5; color: Theme.gold }
                GradientStop { position: 1; color: Theme.alpha(Theme.gold, 0) }
            }
        }
    }

    Picture {
        id: logo
        objectName: "logo"
        x: root.wide ? root.margin : Math.round((root.width - width) / 2)
        y: root.wide ? 36 : root.portrait ? Theme.padding : 0
        width: root.portrait ? 230 : root.wide ? 250 : Math.min(root.width, 320)
        height: Math.round(width * 0.528)
        image: "/client_entergame/images/logo"
        // The largest picture of the window: read beside it rather than before it, and there by its first frame.
        asynchronous: true
    }

    Column {
        id: fields
        x: root.wide ? logo.x + logo.width + root.margin : root.margin
        y: root.portrait ? logo.y + logo.height : card.y + Theme.padding
        width: root.width - x - root.margin

        FieldLabel {
            objectName: "accountLabel"
            text: tr("Account name")
        }

        TextField {
            id: account
            objectName: "accountNameTextEdit"
            width: parent.width
            height: root.fieldHeight
            image: "/client_entergame/images/account"
            font.pixelSize: Theme.fontLarge
            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        }

        FieldLabel {
            objectName: "passwordLabel"
            text: tr("Password")
        }

        PasswordField {
            objectName: "accountPasswordTextEdit"
            width: parent.width
            height: root.fieldHeight
            image: "/client_entergame/images/password"
            font.pixelSize: Theme.fontLarge
        }

        FieldLabel {
            objectName: "authenticatorTokenLabel"
            text: tr("Authenticator token")
            visible: Ui.isOn
        }

        TextField {
            objectName: "authenticatorTokenTextEdit"
            width: parent.width
            visible: Ui.isOn
        }

        GridLayout {
            objectName: "serverFields"
            width: parent.width
            columns: 4
            rowSpacing: 0

            FieldLabel { objectName: "serverLabel"; text: tr("Server"); Layout.columnSpan: 2 }
            FieldLabel { objectName: "portLabel"; text: tr("Port") }
            FieldLabel { objectName: "clientLabel"; text: tr("Client version") }
            TextField { objectName: "serverHostTextEdit"; Layout.fillWidth: true }
            IconButton { objectName: "serverListButton"; text: tr("Server list"); image: "/client_entergame/images/servers" }
            TextField { objectName: "serverPortTextEdit"; implicitWidth: 56 }
            ComboBox { objectName: "clientComboBox"; implicitWidth: 72 }
        }
    }

    Column {
        id: boxes
        x: root.margin
        y: root.wide ? logo.y + logo.height + Theme.large : fields.y + fields.height + (root.portrait ? Theme.gap : Theme.padding)
        width: root.wide ? logo.width : fields.width
        spacing: root.wide ? Theme.gap : Theme.tiny

        CheckBox { objectName: "rememberPasswordBox"; width: parent.width; text: tr("Remember password") }
        CheckBox { objectName: "autoLoginBox"; width: parent.width; text: tr("Log in automatically") }
        CheckBox { objectName: "stayLoggedBox"; width: parent.width; text: tr("Stay logged in"); visible: Ui.isOn }
    }

    Column {
        id: actions
        x: fields.x
        y: root.wide ? fields.y + fields.height + Theme.large : boxes.y + boxes.height + (root.portrait ? Theme.gap : Theme.padding)
        width: fields.width
        spacing: Theme.gap

        Button {
            objectName: "loginButton"
            width: parent.width
            height: root.portrait ? 48 : root.wide ? 46 : 40
            primary: true
            text: tr("Enter game")
            font.pixelSize: Theme.fontLarge
        }

        Row {
            spacing: Theme.gap

            Button { objectName: "createAccountButton"; width: (actions.width - Theme.gap) / 2; text: tr("Create account") }
            Button { objectName: "recoverButton"; width: (actions.width - Theme.gap) / 2; text: tr("Recover account") }
        }

        Label {
            objectName: "serverInfoLabel"
            width: parent.width
            visible: text !== ""
            color: Theme.quiet
            font.pixelSize: Theme.fontSmall
            horizontalAlignment: Text.AlignHCenter
        }

        Label {
            objectName: "footerLabel"
            width: parent.width
            height: 18
            visible: !root.plain
            color: Theme.hint
            font.pixelSize: Theme.fontTiny
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
