import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    id: root
    objectName: "varasWindow"

    title: "Equipamento de pesca"
    image: "/modules/game_varas/images/varas"
    implicitWidth: 520
    minimumBodyWidth: 440
    minimumBodyHeight: 240
    titleItems: [
        IconButton { objectName: "compactButton"; implicitWidth: 24; iconSize: 12; flat: true; image: "/modules/game_varas/images/compact"; text: "Modo compacto" }
    ]

    ColumnLayout {
        width: parent.width
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.gap

            VRBox { objectName: "rodBox"; Layout.fillWidth: true; slotId: "rodSlot"; placeholder: "/modules/game_varas/images/rod" }
            VRBox { objectName: "baitBox"; Layout.fillWidth: true; slotId: "baitSlot"; virtualSlot: true; placeholder: "/modules/game_varas/images/bait" }
        }
        Panel {
            objectName: "infoPanel"
            Layout.fillWidth: true
            implicitHeight: info.implicitHeight + 2 * Theme.gap

            Column {
                id: info
                x: Theme.padding
                y: Theme.gap
                width: parent.width - 2 * Theme.padding
                spacing: Theme.small

                Label { objectName: "bonusLabel"; width: parent.width; color: Theme.success; font.weight: Font.DemiBold }
                Paragraph { objectName: "descLabel"; width: parent.width; color: Theme.quiet; font.pixelSize: Theme.fontSmall }
            }
        }
        RowLayout {
            spacing: Theme.gap

            Button { objectName: "unbaitButton"; Layout.fillWidth: true; text: "Tirar iscas" }
            Button { objectName: "toReserveButton"; Layout.fillWidth: true; text: "Vara para a mochila" }
            Button { objectName: "mainCpButton"; Layout.fillWidth: true; text: "Vara para o PC" }
        }
        Paragraph { objectName: "reserveHint"; Layout.fillWidth: true; color: Theme.hint; font.pixelSize: Theme.fontSmall }
    }
}
