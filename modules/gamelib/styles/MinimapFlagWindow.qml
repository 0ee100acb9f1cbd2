import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    objectName: "flagWindow"
    title: tr("Create mark")
    image: "/images/game/minimap/flag9"
    implicitWidth: 340

    ColumnLayout {
        width: parent.width
        spacing: Theme.gap

        RowLayout {
            Caption { text: tr("Position") }
            Label { objectName: "position"; font.bold: true }
        }

        TextField { objectName: "description"; Layout.fillWidth: true; placeholderText: tr("Description") }

        Grid {
            objectName: "icons"
            columns: 10
            spacing: Theme.small
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: Theme.small
            spacing: Theme.gap

            Button { objectName: "cancelButton"; text: tr("Cancel") }
            Button { objectName: "okButton"; text: tr("Ok"); primary: true; implicitWidth: 72 }
        }
    }
}
