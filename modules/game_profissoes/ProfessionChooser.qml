import QtQuick
import QtQuick.Layouts
import Velmo

Rectangle {
    objectName: "chooserPanel"
    anchors.fill: parent
    color: Theme.window
    Ui.solid: true

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Heading { objectName: "chooserTitle"; font.pixelSize: Theme.fontHuge }
        Paragraph { objectName: "chooserSubtitle"; Layout.fillWidth: true; color: Theme.quiet }

        ScrollArea {
            id: area
            Layout.fillWidth: true
            Layout.fillHeight: true

            Grid {
                objectName: "chooserCards"
                readonly property int cardHeight: Math.max(124, Math.floor((area.height - spacing) / 2))
                width: parent.width
                columns: 2
                spacing: Theme.gap
            }
        }

        Panel {
            Layout.fillWidth: true
            implicitHeight: 52

            AccentStrip { objectName: "chooserFooterAccent" }
            Label { objectName: "chooserSelection"; x: 14; y: 9; font.weight: Font.Bold }
            Caption { objectName: "chooserCost"; x: 14; y: 29 }

            Row {
                x: parent.width - width - Theme.padding
                y: 12
                spacing: Theme.gap

                Button { objectName: "chooserCancel"; text: "CANCELAR" }
                Button { objectName: "chooserConfirm"; primary: true }
            }
        }
    }
}
