import QtQuick
import QtQuick.Layouts
import Velmo

AdmTab {
    minimumHeight: 500

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        ColumnLayout {
            Layout.preferredWidth: Math.min(190, parent.width * 0.3)
            Layout.maximumWidth: Math.min(190, parent.width * 0.3)
            Layout.fillHeight: true
            spacing: Theme.small

            RowLayout {
                Layout.fillWidth: true
                Caption { Layout.fillWidth: true; text: "CASTELOS" }
                AdmButton { objectName: "castleRefresh"; text: "Atualizar" }
            }
            Well {
                Layout.fillWidth: true
                Layout.fillHeight: true
                List { objectName: "castleList"; anchors.fill: parent; anchors.margins: Theme.small; emptyText: "Nenhum castelo criado."; row: AdmCastleRow {} }
            }
            Caption { text: "GUERRA" }
            Label { objectName: "warState"; Layout.fillWidth: true; font.weight: Font.DemiBold; wrapMode: Text.Wrap; color: Theme.quiet; text: "sem guerra agora" }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.small
                TextField { objectName: "warMinutes"; Layout.fillWidth: true; implicitWidth: 40; placeholderText: "Minutos" }
                AdmButton { objectName: "warStop"; armedText: "Confirmar?"; text: "Parar guerra"; danger: true }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.small
                AdmButton { objectName: "warAll"; armedText: "Confirmar?"; Layout.fillWidth: true; text: "Iniciar (todos)" }
                AdmButton { objectName: "warOne"; armedText: "Confirmar?"; Layout.fillWidth: true; text: "So o escolhido" }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.small

            Panel {
                Layout.fillWidth: true
                Layout.preferredHeight: 100
                Picture { x: Theme.gap; y: Theme.gap; width: 20; height: 20; image: "/modules/game_adminpanel/images/castle" }
                Label { objectName: "castleName"; x: 34; y: Theme.gap + 2; width: parent.width - x - Theme.gap; font.weight: Font.DemiBold; elide: Text.ElideRight }
                Label { objectName: "castleInfo"; x: Theme.gap; y: 32; width: parent.width - 2 * Theme.gap; color: Theme.quiet; font.pixelSize: Theme.fontSmall; lineHeight: 1.1 }
            }
            Caption { text: "MARCAR NA SUA POSICAO" }
            GridLayout {
                Layout.fillWidth: true
                columns: 4
                columnSpacing: Theme.small
                rowSpacing: Theme.small
                AdmButton { objectName: "mk_pos1"; Layout.fillWidth: true; text: "Canto 1" }
                AdmButton { objectName: "mk_pos2"; Layout.fillWidth: true; text: "Canto 2" }
                AdmButton { objectName: "mk_emperium"; Layout.fillWidth: true; text: "Emperium" }
                AdmButton { objectName: "mk_home"; Layout.fillWidth: true; text: "Entrada" }
                AdmButton { objectName: "mk_exit"; Layout.fillWidth: true; text: "Saida" }
                AdmButton { objectName: "mk_room1"; Layout.fillWidth: true; text: "Sala 1" }
                AdmButton { objectName: "mk_room2"; Layout.fillWidth: true; text: "Sala 2" }
                AdmButton { objectName: "mk_noroom"; Layout.fillWidth: true; text: "Sem sala" }
                AdmButton { objectName: "mk_guard"; Layout.fillWidth: true; text: "Guardiao" }
                AdmButton { objectName: "mk_noguards"; Layout.fillWidth: true; text: "Sem guardioes" }
                AdmButton { objectName: "mk_show"; Layout.fillWidth: true; Layout.columnSpan: 2; text: "Mostrar marcas" }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.small
                Caption { text: "IR ATE" }
                AdmButton { objectName: "goHome"; Layout.fillWidth: true; text: "Entrada" }
                AdmButton { objectName: "goEmp"; Layout.fillWidth: true; text: "Emperium" }
                AdmButton { objectName: "goExit"; Layout.fillWidth: true; text: "Saida" }
            }
            GridLayout {
                Layout.fillWidth: true
                columns: 3
                columnSpacing: Theme.small
                rowSpacing: Theme.small
                AdmInput { Layout.fillWidth: true; caption: "VIDA DO EMPERIUM"; fieldId: "castleHp" }
                AdmButton { objectName: "castleHpApply"; Layout.fillWidth: true; Layout.columnSpan: 2; Layout.alignment: Qt.AlignBottom; text: "Aplicar vida" }
                AdmInput { Layout.fillWidth: true; caption: "NOME"; fieldId: "castleNewName"; placeholder: "Nome do castelo" }
                AdmButton { objectName: "castleRename"; Layout.fillWidth: true; Layout.alignment: Qt.AlignBottom; text: "Renomear" }
                AdmButton { objectName: "castleCreate"; Layout.fillWidth: true; Layout.alignment: Qt.AlignBottom; text: "Criar novo" }
                AdmInput { Layout.fillWidth: true; caption: "CLA"; fieldId: "castleClan"; placeholder: "Clique para escolher" }
                AdmButton { objectName: "castleGive"; armedText: "Confirmar?"; Layout.fillWidth: true; Layout.alignment: Qt.AlignBottom; text: "Dar castelo" }
                AdmButton { objectName: "castleClear"; armedText: "Confirmar?"; Layout.fillWidth: true; Layout.alignment: Qt.AlignBottom; text: "Tirar dono"; danger: true }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.small
                Label { objectName: "clanNames"; Layout.fillWidth: true; color: Theme.quiet; font.pixelSize: Theme.fontSmall; wrapMode: Text.Wrap }
                AdmButton { objectName: "clanReload"; text: "Recarregar clas" }
            }
            Item { Layout.fillHeight: true }
        }
    }
}
