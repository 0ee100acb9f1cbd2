import QtQuick
import Velmo

MainWindow {
    id: root
    objectName: "tvWindow"

    title: "TV"
    image: "/modules/game_tv/images/tv"
    implicitWidth: 420
    // As tall as its rows (under the title bar), from one to seven; more scroll.
    implicitHeight: 38 + 2 * padding + refresh.height + Theme.gap + 12
                    + Math.max(1, Math.min(list.count, 7)) * (48 + Theme.small) - Theme.small
    minimumBodyHeight: refresh.height + Theme.gap + 12 + 48

    Item {
        anchors.fill: parent

        Label {
            objectName: "hintLabel"
            width: parent.width - refresh.width - Theme.gap
            anchors.verticalCenter: refresh.verticalCenter
            text: "Escolha quem voce quer assistir."
            elide: Text.ElideRight
            color: Theme.quiet
        }

        Button {
            id: refresh
            objectName: "refreshButton"
            anchors.right: parent.right
            text: "Atualizar"
            image: "/modules/game_tv/images/refresh"
        }

        Well {
            anchors.fill: parent
            anchors.topMargin: refresh.height + Theme.gap

            List {
                id: list
                objectName: "list"
                anchors.fill: parent
                anchors.margins: 6
                spacing: Theme.small
                emptyText: "Ninguem ao vivo agora."
                row: TvRow {}
            }
        }
    }
}
