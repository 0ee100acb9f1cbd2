import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    objectName: "bugReportWindow"
    title: tr("Report Bug")
    image: "/game_bugreport/images/bug"
    implicitWidth: 400
    Ui.focusProxy: report

    ColumnLayout {
        width: parent.width
        spacing: Theme.padding

        Paragraph {
            Layout.fillWidth: true
            color: Theme.quiet
            text: tr("Tell us what happened, where you were and what you expected.")
        }

        TextArea {
            id: report
            objectName: "bugTextEdit"
            Layout.fillWidth: true
            implicitHeight: 130
            maximumLength: 1000
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: Theme.gap

            Button { objectName: "cancelButton"; text: tr("Cancel") }
            Button { objectName: "sendButton"; primary: true; text: tr("Send") }
        }
    }
}
