import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    objectName: "dailyreward"

    title: "Recompensas diarias"
    image: "/modules/game_dailyreward/images/topbutton"
    implicitWidth: 800
    minimumBodyWidth: 760
    // The week is drawn for one width: on a small screen it is drawn smaller rather than cut at the side.
    minimumScale: 0.8

    ColumnLayout {
        width: parent.width
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.gap

            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.tiny

                Heading { objectName: "subtitleLabel"; Layout.fillWidth: true }
                Label { objectName: "premiumLabel"; Layout.fillWidth: true; font.pixelSize: Theme.fontSmall }
            }
            Button { objectName: "pendingButton"; visible: false }
            Button { objectName: "claimButton"; primary: true; implicitWidth: 170 }
        }
        RowLayout {
            spacing: Theme.small

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 30
                spacing: Theme.small

                Caption { Layout.preferredHeight: 120; text: "Gratis"; color: Theme.text; font.pixelSize: Theme.fontSmall }
                Caption { Layout.preferredHeight: 120; text: "Premium"; color: Theme.gold; font.pixelSize: Theme.fontSmall }
            }
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 30 + 2 * 120 + 2 * Theme.small

                Row { id: track; objectName: "track"; spacing: Theme.small }
                EmptyNotice { visible: track.children.length === 0; text: "Nenhum dia nesta semana." }
            }
        }
        RowLayout {
            Label { objectName: "timerLabel"; Layout.fillWidth: true; color: Theme.quiet; font.family: "DejaVu Sans Mono" }
            Pager { }
        }
    }
}
