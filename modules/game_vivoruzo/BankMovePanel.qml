import QtQuick
import QtQuick.Layouts
import Velmo

// Deposit or withdrawal: an amount, chips that add to it, what it leaves, and the button.
Panel {
    id: root

    // The first letters of its labels' ids, the field's, and the buttons'.
    property string labels
    property string field
    property string action
    property string allText

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.padding
        spacing: Theme.gap

        RowLayout {
            Layout.fillWidth: true
            Heading { objectName: root.labels + "Title"; Layout.fillWidth: true }
            Label { objectName: root.labels + "Available"; color: Theme.quiet }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            TextField {
                objectName: root.field + "Amount"
                Layout.fillWidth: true
                Layout.preferredHeight: 34
                font.pixelSize: Theme.fontLarge
                placeholderText: "0"
            }
            Button { objectName: "btn" + root.action + "All"; text: root.allText; Layout.preferredHeight: 34 }
        }
        Row {
            spacing: Theme.small
            Chip { objectName: "btn" + root.action + "1k"; width: 64 }
            Chip { objectName: "btn" + root.action + "10k"; width: 64 }
            Chip { objectName: "btn" + root.action + "100k"; width: 64 }
            Chip { objectName: "btn" + root.action + "1kk"; width: 64 }
        }
        Label { objectName: root.labels + "Preview"; Layout.fillWidth: true; Layout.topMargin: Theme.small }
        Paragraph { objectName: root.labels + "Note"; Layout.fillWidth: true; font.pixelSize: Theme.fontSmall }
        Item { Layout.fillHeight: true }
        Button { objectName: "btn" + root.action; Layout.fillWidth: true; Layout.preferredHeight: 36; primary: true }
    }
}
