import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    objectName: "questLineWindow"
    title: tr("Quest Log")
    image: "/images/topbuttons/velmo/questlog"
    implicitWidth: 560
    implicitHeight: 340
    minimumBodyHeight: 160
    Ui.focusProxy: list

    GridLayout {
        anchors.fill: parent
        columns: 2
        columnSpacing: Theme.padding
        rowSpacing: Theme.padding

        ChoiceList {
            id: list
            objectName: "missionList"
            Layout.preferredWidth: 210
            Layout.fillHeight: true
            Layout.margins: 3
            emptyText: tr("This quest has no missions.")
            row: TextRow { implicitHeight: 30; image: "/game_questlog/images/mission" }
        }

        Panel {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScrollArea {
                anchors.fill: parent
                anchors.margins: Theme.padding
                spacing: Theme.gap

                Heading { objectName: "missionName"; width: parent.width; wrapMode: Text.Wrap; color: Theme.gold }
                Paragraph { objectName: "missionDescription"; width: parent.width; lineHeight: 1.25 }
            }
        }

        Button { objectName: "backButton"; Layout.columnSpan: 2; Layout.alignment: Qt.AlignRight; text: tr("Back") }
    }
}
