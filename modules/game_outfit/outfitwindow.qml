import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    id: root
    objectName: "outfitWindow"

    property bool hasOutfit: true
    property bool hasMount: true

    title: tr("Select Outfit")
    image: "/game_outfit/images/icon"
    implicitWidth: 402

    ColumnLayout {
        width: parent.width
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.gap

            Preview { half: "outfit"; text: tr("Your outfit"); visible: root.hasOutfit }
            Preview { half: "mount"; text: tr("Your mount"); direction: 1; visible: root.hasMount }
        }

        Row {
            spacing: Theme.large
            visible: root.hasOutfit

            CheckBox { objectName: "addon1"; text: "Addon 1" }
            CheckBox { objectName: "addon2"; text: "Addon 2" }
            CheckBox { objectName: "addon3"; text: "Addon 3" }
        }

        RowLayout {
            spacing: Theme.small
            visible: root.hasOutfit

            Chip { objectName: "head"; text: tr("Head"); Layout.fillWidth: true }
            Chip { objectName: "primary"; text: tr("Primary"); Layout.fillWidth: true }
            Chip { objectName: "secondary"; text: tr("Secondary"); Layout.fillWidth: true }
            Chip { objectName: "detail"; text: tr("Detail"); Layout.fillWidth: true }
        }

        Grid {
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
