import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    objectName: "addServerWindow"
    title: tr("Add server")
    image: "/client_entergame/images/servers"
    implicitWidth: 320
    Ui.focusProxy: host

    GridLayout {
        width: parent.width
        columns: 2
        rowSpacing: Theme.gap
        columnSpacing: Theme.padding

        Label { text: tr("Server") }
        TextField { id: host; objectName: "host"; Layout.fillWidth: true }
        Label { text: tr("Port") }
        TextField { objectName: "port"; Layout.fillWidth: true; validator: RegularExpressionValidator { regularExpression: /\d{0,5}/ } }
        Label { text: tr("Client version") }
        ComboBox { objectName: "protocol"; Layout.fillWidth: true }

        Row {
            Layout.columnSpan: 2
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: Theme.small
            spacing: Theme.gap

            Button { objectName: "buttonCancel"; text: tr("Cancel") }
            Button { objectName: "buttonOk"; primary: true; text: tr("Add") }
        }
    }
}
