import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    objectName: "communicationWindow"
    title: tr("Ignore players")
    image: "/game_console/images/ignore"
    implicitWidth: 520
    // The name lists give way on a low screen, so Save stays in the window.
    minimumBodyHeight: 230

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        RowLayout {
            Layout.fillHeight: true
            spacing: Theme.large

            NameColumn {
                title: tr("Use the ignore list")
                useId: "checkboxUseIgnoreList"
                listId: "ignoreList"
                fieldId: "ignoreNameEdit"
                addId: "buttonIgnoreAdd"
                removeId: "buttonIgnoreRemove"

                CheckBox { objectName: "checkboxIgnorePrivateMessages"; Layout.fillWidth: true; text: tr("Ignore private messages") }
                CheckBox { id: yelling; objectName: "checkboxIgnoreYelling"; Layout.fillWidth: true; text: tr("Ignore yelling") }
            }

            NameColumn {
                title: tr("Use the white list")
                useId: "checkboxUseWhiteList"
                listId: "whiteList"
                fieldId: "whitelistNameEdit"
                addId: "buttonWhitelistAdd"
                removeId: "buttonWhitelistRemove"

                CheckBox { objectName: "checkboxAllowVIPs"; Layout.fillWidth: true; text: tr("Always allow VIPs") }
                // As tall as the other column's second switch, so both lists keep one height.
                Item { Layout.preferredHeight: yelling.implicitHeight }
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
