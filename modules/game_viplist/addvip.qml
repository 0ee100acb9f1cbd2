import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    objectName: "addVipWindow"
    title: tr("Add new VIP")
    image: "/images/topbuttons/velmo/viplist"
    implicitWidth: 300
    Ui.focusProxy: field

    ColumnLayout {
        width: parent.width
        spacing: Theme.gap

        Caption { text: tr("Player name") }
        TextField { id: field; objectName: "name"; Layout.fillWidth: true; maximumLength: 40 }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: Theme.gap

            Button { objectName: "buttonCancel"; text: tr("Cancel") }
            Button { objectName: "buttonOK"; primary: true; text: tr("Add") }
        }
    }
}
