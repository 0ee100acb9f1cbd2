import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    objectName: "editVipWindow"
    title: tr("Edit VIP")
    image: "/images/topbuttons/velmo/viplist"
    implicitWidth: 340
    Ui.focusProxy: description

    ColumnLayout {
        width: parent.width
        spacing: Theme.gap

        Heading { objectName: "nameLabel"; Layout.fillWidth: true; color: Theme.gold }
        Caption { text: tr("Icon") }
        Row { objectName: "icons"; spacing: 3 }
        Caption { text: tr("Description") }
        TextField { id: description; objectName: "descriptionText"; Layout.fillWidth: true; maximumLength: 128 }
        CheckBox { objectName: "checkBoxNotify"; text: tr("Notify me of logins and logouts") }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: Theme.gap

            Button { objectName: "buttonCancel"; text: tr("Cancel") }
            Button { objectName: "buttonOK"; primary: true; text: tr("Save") }
        }
    }
}
