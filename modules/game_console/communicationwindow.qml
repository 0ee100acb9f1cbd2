import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    objectName: "communicationWindow"
    title: tr("Ignore players")
    image: "/game_console/images/ignore"
    implicitWidth: 520

    ColumnLayout {
        width: parent.width
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.large

            NameColumn {
                title: tr("Use the ignore list")
                useId: "checkboxUseIgnoreList"
                listId: "ignoreList"
                fieldId: "ignoreNameEdit"
                addId: "buttonIgnoreAdd"
                removeId: "buttonIgnoreRemove"

                CheckBox { objectName: "checkboxIgnorePrivateMessages"; Layout.fillWidth: true; text: tr("Ignore private messages") }
                CheckBox { objectName: "checkboxIgnoreYelling"; Layout.fillWidth: true; text: tr("Ignore yelling") }
            }

            NameColumn {
                title: tr("Use the white list")
                useId: "checkboxUseWhiteList"
                listId: "whiteList"
                fieldId: "whitelistNameEdit"
                addId: "buttonWhitelistAdd"
                removeId: "buttonWhitelistRemove"

                CheckBox { objectName: "checkboxAllowVIPs"; Layout.fillWidth: true; text: tr("Always allow VIPs") }
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: Theme.gap

            Button { objectName: "buttonCancel"; text: tr("Cancel") }
            Button { objectName: "buttonSave"; primary: true; text: tr("Save") }
        }
    }
}
