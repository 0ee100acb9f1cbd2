import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    property int kind: 0
    property bool centred: false

    image: "/images/ui/" + ["question", "information", "error", "waiting"][kind]
    padding: Theme.large
    implicitWidth: Math.max(300, Math.min(520, Math.ceil(unwrapped.implicitWidth) + 34), buttons.width + 32)
    minimumBodyWidth: buttons.width

    Column {
        width: parent.width
        spacing: Theme.large

        Paragraph {
            id: message
            objectName: "messageText"
            width: parent.width
        }

        RowLayout {
            id: buttons
            objectName: "buttons"
            anchors.right: centred ? undefined : parent.right
            anchors.horizontalCenter: centred ? parent.horizontalCenter : undefined
            spacing: Theme.gap
        }
    }

    // A wrapping text reports the width of all its lines laid end to end.
    Paragraph { id: unwrapped; visible: false; wrapMode: Text.NoWrap; text: message.text }
}
