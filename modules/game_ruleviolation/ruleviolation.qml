import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    objectName: "ruleViolationWindow"
    title: tr("Rule Violation")
    image: "/game_ruleviolation/images/report"
    implicitWidth: 630
    implicitHeight: 440
    minimumBodyHeight: 270

    GridLayout {
        anchors.fill: parent
        columns: 2
        columnSpacing: Theme.padding
        rowSpacing: 6

        Caption { text: tr("Player name") }
        Caption { text: tr("Statement") }
        TextField { objectName: "nameText"; Layout.fillWidth: true; Layout.preferredWidth: 290 }
        TextField { objectName: "statementText"; Layout.fillWidth: true; Layout.preferredWidth: 290 }

        Caption { text: tr("Reason") }
        Caption { text: tr("Action") }

        ChoiceList {
            objectName: "reasonList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 290
            Layout.margins: 3
        }

        ChoiceList {
            objectName: "actionList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 290
            Layout.margins: 3
            emptyText: tr("Select a reason to see its actions.")
        }

        Caption { Layout.columnSpan: 2; text: tr("Comment") }
        TextField { objectName: "commentText"; Layout.columnSpan: 2; Layout.fillWidth: true }

        RowLayout {
            Layout.columnSpan: 2
            Layout.topMargin: Theme.small
            spacing: Theme.gap

            CheckBox { objectName: "ipBanCheckBox"; text: tr("IP address banishment") }
            Item { Layout.fillWidth: true }
            Button { objectName: "cancelButton"; text: tr("Cancel") }
            Button { objectName: "reportButton"; primary: true; text: tr("Send") }
        }
    }
}
