import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    id: root
    objectName: "questLogWindow"

    property int completed: 0

    title: tr("Quest Log")
    image: "/images/topbuttons/velmo/questlog"
    implicitWidth: 440
    implicitHeight: 340
    minimumBodyHeight: 160
    Ui.focusProxy: list

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.padding

        ChoiceList {
            id: list
            objectName: "questList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 3
            emptyText: tr("You have not started any quest yet.")
            row: QuestLabel {}
        }

        RowLayout {
            spacing: Theme.gap

            Label {
                Layout.fillWidth: true
                color: Theme.quiet
                text: list.count > 0 ? tr("Quests completed:") + " " + root.completed + " / " + list.count : ""
            }

            Button { objectName: "backButton"; text: tr("Close") }
            Button { objectName: "openButton"; primary: true; enabled: list.currentIndex >= 0; text: tr("Show missions") }
        }
    }
}
