import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    objectName: "deathWindow"

    title: tr("You are dead.")
    image: "/game_playerdeath/images/title"
    padding: Theme.large
    implicitWidth: 500

    ColumnLayout {
        width: parent.width
        spacing: Theme.large

        RowLayout {
            spacing: Theme.large

            Picture { Layout.alignment: Qt.AlignTop; implicitWidth: 52; implicitHeight: 52; image: "/game_playerdeath/images/death" }
            Paragraph { objectName: "labelText"; Layout.fillWidth: true }
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: Theme.gap

            Button { objectName: "buttonCancel"; Layout.minimumWidth: 80; text: tr("Cancel") }
            Button { objectName: "buttonOk"; Layout.minimumWidth: 80; text: tr("Ok"); primary: true }
        }
    }
}
