import QtQuick
import Velmo

MainWindow {
    objectName: "modalDialog"

    readonly property int minimumWidth: 300
    readonly property int maximumWidth: 600
    readonly property int minimumChoices: 3
    readonly property int maximumChoices: 10
    readonly property int buttonsWidth: {
        let sum = -buttons.spacing
        for (let i = 0; i < buttons.children.length; ++i)
            sum += buttons.children[i].width + buttons.spacing
        return sum
    }

    image: "/images/ui/question"
    implicitWidth: Math.min(maximumWidth, Math.max(minimumWidth, Math.max(buttonsWidth, Math.ceil(unwrapped.implicitWidth)) + 2 * padding))

    Column {
        width: parent.width
        spacing: Theme.padding

        Paragraph { id: message; objectName: "messageLabel"; width: parent.width }

        Well {
            width: parent.width
            readonly property int rows: Math.min(maximumChoices, Math.max(minimumChoices, list.count))

            height: rows * (26 + list.spacing) - list.spacing + 2 * Theme.small
            visible: list.count > 0

            List {
                id: list
                objectName: "choiceList"
                anchors.fill: parent
                anchors.margins: Theme.small
                spacing: Theme.tiny
                selectable: true
                row: TextRow {}
            }
        }

        Flow {
            id: buttons
            objectName: "buttonsPanel"
            x: parent.width - width
            width: Math.min(parent.width, buttonsWidth)
            spacing: Theme.gap
        }
    }

    // A wrapping text reports the width of all its lines laid end to end. It comes after the column, whose
    // height the window takes as its own.
    Paragraph { id: unwrapped; visible: false; wrapMode: Text.NoWrap; text: message.text }
}
