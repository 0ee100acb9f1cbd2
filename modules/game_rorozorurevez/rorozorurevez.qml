import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    id: root
    objectName: "streamerPanel"

    title: "Painel do Streamer"
    image: "/modules/game_rorozorurevez/images/streamer"
    implicitWidth: 560
    minimumBodyWidth: 460
    minimumBodyHeight: 300

    ColumnLayout {
        width: parent.width
        spacing: Theme.gap

        Panel {
            Layout.fillWidth: true
            implicitHeight: 58

            Label { objectName: "liveState"; x: Theme.padding; y: 9; font.pixelSize: Theme.fontHuge; font.weight: Font.Bold }
            Label { objectName: "stats"; x: Theme.padding; y: 36; width: parent.width - 2 * Theme.padding; color: Theme.quiet; font.pixelSize: Theme.fontSmall }
        }

        RowLayout {
            spacing: Theme.small

            TextField { objectName: "link"; Layout.fillWidth: true; placeholderText: "Link da sua live (twitch, youtube...)" }
            Button { objectName: "saveLinkButton"; text: "Salvar link" }
        }
        Button { objectName: "liveButton"; Layout.fillWidth: true; primary: true }

        Heading { objectName: "tDraw"; Layout.fillWidth: true; font.pixelSize: Theme.fontSmall }
        RowLayout {
            spacing: Theme.small

            TextField { objectName: "drawName"; Layout.fillWidth: true; placeholderText: "Nome do jogador" }
            ComboBox { objectName: "prize"; implicitWidth: 150 }
            Button { objectName: "drawButton"; text: "Sortear" }
        }

        Button { objectName: "lureButton"; Layout.fillWidth: true }
        RowLayout {
            spacing: Theme.small

            Label { text: "Viajar para:"; color: Theme.quiet }
            ComboBox { objectName: "town"; Layout.fillWidth: true }
            Button { objectName: "travelButton"; text: "Viajar" }
        }

        Heading { text: "EMOTES"; Layout.fillWidth: true; font.pixelSize: Theme.fontSmall }
        Flow { objectName: "emotes"; Layout.fillWidth: true; spacing: Theme.small }

        Paragraph { objectName: "tips"; Layout.fillWidth: true; color: Theme.hint; font.pixelSize: Theme.fontSmall }
    }
}
