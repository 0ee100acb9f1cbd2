import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    objectName: "tradeInvite"

    title: "Convite de troca"
    image: "/modules/game_trade/images/trade"
    implicitWidth: 380

    ColumnLayout {
        width: parent.width
        spacing: Theme.padding

        Paragraph { objectName: "inviteText"; Layout.fillWidth: true }
        RowLayout {
            spacing: Theme.gap

            Label { objectName: "inviteTime"; Layout.fillWidth: true; color: Theme.gold }
            Button { objectName: "refuseInvite"; text: "Recusar" }
            Button { objectName: "acceptInvite"; text: "Aceitar"; primary: true }
        }
    }
}
