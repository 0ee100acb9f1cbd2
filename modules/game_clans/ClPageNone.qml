import QtQuick
import QtQuick.Layouts
import Velmo

ColumnLayout {
    anchors.fill: parent
    spacing: Theme.gap

    Panel {
        Layout.fillWidth: true
        implicitHeight: 104

        Picture { x: 12; y: 12; width: 80; height: 80; image: "/game_clans/images/crest" }
        Heading { x: 108; y: 14; text: "Funde o seu cla" }
        Label { objectName: "createHint"; x: 108; y: 36; width: parent.width - 120; color: Theme.quiet }
        ClForm { name: "create"; x: 108; y: 62; width: 360; hint: "Nome do cla"; action: "Fundar" }
    }

    Caption { text: "CONVITES RECEBIDOS" }
    ClList { objectName: "invitesList"; row: ClPairRow {} }
}
