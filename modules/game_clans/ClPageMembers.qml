import QtQuick
import QtQuick.Layouts
import Velmo

ColumnLayout {
    anchors.fill: parent
    spacing: Theme.gap

    RowLayout {
        Label { objectName: "inviteHint"; Layout.fillWidth: true; color: Theme.quiet }
        ClForm { name: "invite"; Layout.maximumWidth: 320; hint: "Nome do jogador"; action: "Convidar" }
    }

    ClList { objectName: "memberList"; emptyText: "Nenhum membro."; row: ClMemberRow {} }
}
