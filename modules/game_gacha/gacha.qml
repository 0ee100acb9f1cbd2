import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    id: root
    objectName: "gachaWindow"

    property bool lobbyMode: true

    title: "Gacha Pokemon"
    image: "/modules/game_gacha/images/topbutton"
    implicitWidth: 720 + 2 * padding + 2
    minimumBodyWidth: 720
    border.width: 2

    ColumnLayout {
        width: parent.width
        spacing: Theme.gap

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 38

            Label {
                objectName: "titleLabel"
                width: parent.width
                height: 32
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: Theme.fontHuge
                font.weight: Font.Bold
                elide: Text.ElideRight
            }
            Rectangle { objectName: "headerBar"; y: 34; x: parent.width / 4; width: parent.width / 2; height: 3; radius: 1 }
        }

        Well {
            Layout.fillWidth: true
            Layout.preferredHeight: 208
            visible: root.lobbyMode

            List {
                objectName: "lobbyPanel"
                anchors.fill: parent
                anchors.margins: Theme.small
                grid: true
                spacing: Theme.small
                emptyText: "Nenhum gacha disponivel agora."
                row: GachaBox {}
            }
        }
        Paragraph { objectName: "lobbyHint"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; color: Theme.quiet }

        Item {
            Layout.preferredWidth: 720
            Layout.preferredHeight: 148
            visible: !root.lobbyMode

            Picture { objectName: "markerTop"; x: (parent.width - width) / 2; y: 0; width: 20; height: 16; image: "/modules/game_gacha/images/marker_down" }
            Well {
                id: frame
                objectName: "rollFrame"
                y: 18
                width: 720
                height: 112
                clip: true
            }
            Rectangle { objectName: "markerLine"; x: (parent.width - width) / 2; y: frame.y; width: 2; height: frame.height; color: Theme.gold; opacity: 0.7 }
            Picture { objectName: "markerBottom"; x: (parent.width - width) / 2; y: frame.y + frame.height + 2; width: 20; height: 16; image: "/modules/game_gacha/images/marker_up" }
        }
        Label { objectName: "statusLabel"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.fontLarge; font.weight: Font.DemiBold }

        Panel {
            objectName: "resultPanel"
            Layout.fillWidth: true
            implicitHeight: 132
            visible: false

            Well { id: portraitFrame; x: Theme.padding; y: (parent.height - height) / 2; width: 104; height: 104; radius: Theme.radius }
            Portrait { objectName: "resultPortrait"; anchors.fill: portraitFrame; anchors.margins: 6 }
            Column {
                x: portraitFrame.x + portraitFrame.width + Theme.padding
                y: Theme.gap
                width: parent.width - x - Theme.padding
                spacing: 3

                Heading { objectName: "resultName"; width: parent.width; elide: Text.ElideRight }
                Label { objectName: "resultInfo"; width: parent.width; color: Theme.gold; font.weight: Font.DemiBold; elide: Text.ElideRight }
                Label { objectName: "resultExtra"; width: parent.width; color: Theme.quiet; elide: Text.ElideRight }
                Grid { objectName: "ivGrid"; columns: 3; columnSpacing: Theme.large; rowSpacing: 2; topPadding: 4 }
            }
        }

        Button { objectName: "okButton"; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 180; implicitHeight: 34 }
    }
}
