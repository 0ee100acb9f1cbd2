import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    objectName: "serverListWindow"
    title: tr("Server list")
    image: "/client_entergame/images/servers"
    implicitWidth: 400
    implicitHeight: 300
    Ui.focusProxy: list

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.padding

        List {
            id: list
            objectName: "serverList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            selectable: true
            emptyText: tr("No servers yet.")
            row: ServerWidget {}
        }

        RowLayout {
            spacing: Theme.gap

            Button { objectName: "buttonAdd"; text: tr("Add server") }
            Item { Layout.fillWidth: true }
            Button { objectName: "buttonCancel"; text: tr("Cancel") }
            Button { objectName: "buttonOk"; primary: true; enabled: list.currentIndex >= 0; text: tr("Select") }
        }
    }
}
