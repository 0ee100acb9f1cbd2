import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    objectName: "assignWindow"

    title: tr("New hotkey")
    image: "/images/topbuttons/velmo/hotkeys"

    ColumnLayout {
        width: parent.width
        spacing: Theme.padding

        Paragraph { Layout.fillWidth: true; text: tr("Press the keys that you want to add."); color: Theme.quiet }

        Well {
            Layout.fillWidth: true
            implicitHeight: 40

            Label {
                objectName: "comboPreview"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                color: Theme.gold
                font.weight: Font.DemiBold
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: Theme.gap

            Button { objectName: "cancelButton"; Layout.minimumWidth: 80; text: tr("Cancel") }
            Button { objectName: "addButton"; Layout.minimumWidth: 80; text: tr("Add"); primary: true }
        }
    }
}
