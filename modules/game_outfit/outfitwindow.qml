import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    id: root
    objectName: "outfitWindow"

    property bool hasOutfit: true
    property bool hasMount: true
    // On a screen too low for the previews above the colours, the colours stand beside them.
    readonly property int tallHeight: 36 + 2 * padding + looks.implicitHeight + Theme.gap + colours.implicitHeight
    readonly property int wideWidth: 2 * padding + 226 + Theme.gap + palette.implicitWidth
    readonly property bool wide: parent !== null && parent.width >= wideWidth + Theme.small
                                 && parent.height - topInset - Theme.small < tallHeight

    title: tr("Select Outfit")
    image: "/game_outfit/images/icon"
    implicitWidth: wide ? wideWidth : 402

    GridLayout {
        width: parent.width
        columns: root.wide ? 2 : 1
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        ColumnLayout {
            id: looks
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            spacing: Theme.gap

            RowLayout {
                spacing: Theme.gap

                Preview { half: "outfit"; text: tr("Your outfit"); visible: root.hasOutfit }
                Preview { half: "mount"; text: tr("Your mount"); direction: 1; visible: root.hasMount }
            }

            Row {
                spacing: root.wide ? Theme.gap : Theme.large
                visible: root.hasOutfit

                CheckBox { objectName: "addon1"; text: "Addon 1" }
                CheckBox { objectName: "addon2"; text: "Addon 2" }
                CheckBox { objectName: "addon3"; text: "Addon 3" }
            }
        }

        ColumnLayout {
            id: colours
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: !root.wide
            spacing: Theme.gap

            RowLayout {
                spacing: Theme.small
                visible: root.hasOutfit

                Chip { objectName: "head"; text: tr("Head"); Layout.fillWidth: true }
                Chip { objectName: "primary"; text: tr("Primary"); Layout.fillWidth: true }
                Chip { objectName: "secondary"; text: tr("Secondary"); Layout.fillWidth: true }
                Chip { objectName: "detail"; text: tr("Detail"); Layout.fillWidth: true }
            }

            Grid {
                id: palette
                objectName: "colorBoxPanel"
                columns: 19
                spacing: Theme.tiny
                visible: root.hasOutfit
            }

            RowLayout {
                Layout.topMargin: Theme.small
                spacing: Theme.gap

                Button { objectName: "randomizeButton"; text: tr("Randomize"); image: "/game_outfit/images/dice"; visible: root.hasOutfit }
                Item { Layout.fillWidth: true }
                Button { objectName: "cancelButton"; text: tr("Cancel") }
                Button { objectName: "okButton"; text: tr("Ok"); primary: true; implicitWidth: 72 }
            }
        }
    }
}
