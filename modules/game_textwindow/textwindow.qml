import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    id: root
    objectName: "textWindow"
    image: "/game_textwindow/images/text"

    property bool writable: false

    implicitWidth: 360
    implicitHeight: 350
    minimumBodyHeight: 200

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.padding

            ItemSlot { objectName: "textItem"; implicitWidth: 48; virtual: true; visible: false }

            Paragraph {
                objectName: "description"
                Layout.fillWidth: true
                Layout.minimumHeight: 64
                verticalAlignment: Text.AlignVCenter
                color: Theme.quiet
            }
        }

        TextArea {
            objectName: "text"
            Layout.fillWidth: true
            Layout.fillHeight: true
            readOnly: !root.writable
            maximumLength: 65535
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: Theme.gap

            Button { objectName: "cancelButton"; Layout.minimumWidth: 80; text: tr("Cancel"); visible: root.writable }
            Button { objectName: "okButton"; Layout.minimumWidth: 80; text: tr("Ok"); primary: true }
        }
    }
}
