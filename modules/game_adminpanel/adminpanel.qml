import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    id: root
    objectName: "adminWindow"

    title: "Painel ADM"
    image: "/modules/game_adminpanel/images/title"
    implicitWidth: 1000
    implicitHeight: 590
    // On a small screen the tab buttons go above the tabs and the log below them.
    readonly property bool narrow: width < 900
    minimumBodyWidth: 560
    minimumBodyHeight: narrow ? 720 : 470
    titleItems: [
        Label { objectName: "whoLabel"; color: Theme.gold; font.weight: Font.DemiBold },
        Label { objectName: "myPos"; color: Theme.quiet; font.pixelSize: Theme.fontSmall }
    ]

    GridLayout {
        anchors.fill: parent
        columns: root.narrow ? 1 : 3
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        GridLayout {
            Layout.preferredWidth: root.narrow ? -1 : 118
            Layout.maximumWidth: root.narrow ? -1 : 118
            Layout.fillWidth: root.narrow
            Layout.alignment: Qt.AlignTop
            columns: root.narrow ? 5 : 1
            columnSpacing: Theme.small
            rowSpacing: Theme.small

            AdmNav { objectName: "navPlayers"; text: "Jogadores"; image: "/modules/game_adminpanel/images/players" }
            AdmNav { objectName: "navItems"; text: "Itens"; image: "/modules/game_adminpanel/images/items" }
            AdmNav { objectName: "navMons"; text: "Pokemon"; image: "/modules/game_adminpanel/images/mons" }
            AdmNav { objectName: "navEdit"; text: "Editor"; image: "/modules/game_adminpanel/images/edit" }
            AdmNav { objectName: "navCastle"; text: "Castelos"; image: "/modules/game_adminpanel/images/castle" }
            AdmNav { objectName: "navTele"; text: "Teleporte"; image: "/modules/game_adminpanel/images/tele" }
            AdmNav { objectName: "navServer"; text: "Servidor"; image: "/modules/game_adminpanel/images/server" }
            AdmNav { objectName: "navMe"; text: "Eu"; image: "/modules/game_adminpanel/images/me" }
            AdmNav { objectName: "navStaff"; text: "Equipe"; image: "/modules/game_adminpanel/images/staff" }
        }

        // The tabs, each made when it is first shown.
        Item {
            objectName: "tabHost"
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        Well {
            Layout.preferredWidth: 210
            Layout.maximumWidth: root.narrow ? 10000 : 210
            Layout.fillWidth: root.narrow
            Layout.fillHeight: !root.narrow
            Layout.preferredHeight: root.narrow ? 110 : 0

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: Theme.gap
                spacing: Theme.small

                Caption { text: "REGISTRO" }
                Label {
                    objectName: "statusLabel"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    font.weight: Font.DemiBold
                    text: "Pronto."
                    color: Theme.quiet
                }
                Separator { Layout.fillWidth: true }
                Paragraph {
                    objectName: "logEmpty"
                    Layout.fillWidth: true
                    color: Theme.hint
                    font.pixelSize: Theme.fontSmall
                    text: "Nenhum comando ainda. As respostas do servidor ficam aqui, a mais nova primeiro."
                }
                ScrollArea {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    Column { objectName: "logList"; width: parent.width; spacing: 2 }
                }
            }
        }
    }
}
