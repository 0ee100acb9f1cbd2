import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    objectName: "hotkeysWindow"

    title: tr("Hotkeys")
    image: "/images/topbuttons/velmo/hotkeys"
    implicitWidth: 600
    implicitHeight: 400
    // The editor scrolls on a low screen, so the buttons below stay in the window.
    minimumBodyHeight: 200

    GridLayout {
        anchors.fill: parent
        columns: 2
        columnSpacing: Theme.padding
        rowSpacing: Theme.gap

        Well {
            Layout.fillHeight: true
            implicitWidth: 280

            List {
                objectName: "currentHotkeys"
                anchors.fill: parent
                anchors.margins: Theme.small
                spacing: Theme.tiny
                selectable: true
                emptyText: tr("There are no hotkeys.")
                row: TextRow {}
            }
        }

        Panel {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScrollArea {
                anchors.fill: parent
                anchors.margins: Theme.padding

                ColumnLayout {
                    width: parent.width
                    spacing: Theme.small

                    Caption { objectName: "hotKeyTextLabel"; text: tr("Edit hotkey text:"); opacity: enabled ? 1 : 0.45 }
                    TextField { objectName: "hotkeyText"; Layout.fillWidth: true; maximumLength: 255 }
                    CheckBox { objectName: "sendAutomatically"; text: tr("Send automatically") }
                    Separator { Layout.fillWidth: true; Layout.topMargin: Theme.small; Layout.bottomMargin: Theme.small }

                    RowLayout {
                        spacing: Theme.gap

                        ItemSlot { objectName: "itemPreview"; implicitWidth: 60; virtual: true; showCount: false }

                        ColumnLayout {
                            spacing: Theme.small

                            Button { objectName: "selectObjectButton"; Layout.fillWidth: true; text: tr("Select object") }
                            Button { objectName: "clearObjectButton"; Layout.fillWidth: true; text: tr("Clear object") }
                        }
                    }

                    RadioButton { objectName: "useOnSelf"; Layout.topMargin: Theme.small; text: tr("Use on yourself") }
                    RadioButton { objectName: "useOnTarget"; text: tr("Use on target") }
                    RadioButton { objectName: "useWith"; text: tr("With crosshair") }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: false
            spacing: Theme.gap

            Button { objectName: "addHotkeyButton"; Layout.minimumWidth: 80; text: tr("Add") }
            Button { objectName: "removeHotkeyButton"; Layout.minimumWidth: 80; text: tr("Remove"); danger: true }
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: Theme.gap

            Button { objectName: "cancelButton"; Layout.minimumWidth: 80; text: tr("Cancel") }
            Button { objectName: "okButton"; Layout.minimumWidth: 80; text: tr("Ok"); primary: true }
        }
    }
}
