import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    id: root

    readonly property size cell: Qt.size(146, 212)
    readonly property int columns: Math.max(1, Math.min(Math.max(list.count, 3), 4, Math.floor((parent.width - 16 - Theme.small) / (cell.width + Theme.gap))))
    readonly property int lines: Math.max(1, Math.min(2, Math.ceil(list.count / columns)))

    objectName: "charactersWindow"
    title: tr("Choose your character")
    image: "/client_entergame/images/characters"
    // With room for the scroll bar when there is more than one line.
    implicitWidth: columns * (cell.width + Theme.gap) + (lines > 1 ? 28 : 16)
    minimumBodyHeight: 160
    Ui.focusProxy: list

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.padding

        List {
            id: list
            objectName: "characters"
            implicitHeight: root.lines * (root.cell.height + spacing) - spacing
            Layout.fillWidth: true
            Layout.fillHeight: true
            grid: true
            selectable: true
            spacing: Theme.gap
            emptyText: tr("This account has no characters yet.")
            row: CharacterWidget {
                implicitWidth: root.cell.width
                implicitHeight: root.cell.height
            }
        }

        RowLayout {
            spacing: Theme.gap

            Column {
                Layout.fillWidth: true

                Caption { text: tr("Account") }

                Label {
                    objectName: "accountStatusLabel"
                    width: parent.width
                    color: Ui.isOn ? Theme.gold : Theme.text
                    font.weight: Font.DemiBold
                }
            }

            Button { objectName: "buttonCancel"; implicitHeight: 34; text: tr("Back") }
            Button { objectName: "buttonOk"; implicitHeight: 34; padding: root.columns > 2 ? 36 : Theme.padding; primary: true; text: tr("Play") }
        }
    }
}
