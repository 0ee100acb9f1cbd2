import QtQuick
import QtQuick.Layouts
import Velmo

// The compact form of the gear window.
MainWindow {
    id: root
    objectName: "varasMini"

    title: "Pesca"
    image: "/modules/game_varas/images/varas"
    implicitWidth: 340
    titleItems: [
        IconButton { objectName: "expandButton"; implicitWidth: 24; iconSize: 12; flat: true; image: "/modules/game_varas/images/expand"; text: "Modo completo" }
    ]

    ColumnLayout {
        width: parent.width
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.gap

            ItemSlot { objectName: "miniRod"; implicitWidth: 48; image: "/modules/game_varas/images/rod" }
            ItemSlot { objectName: "miniBait"; implicitWidth: 48; virtual: true; image: "/modules/game_varas/images/bait" }
            Column {
                Layout.fillWidth: true
                spacing: Theme.tiny

                Label { objectName: "miniInfo"; width: parent.width; font.weight: Font.DemiBold }
                Paragraph { objectName: "miniBonus"; width: parent.width; color: Theme.quiet; font.pixelSize: Theme.fontSmall }
            }
        }
        RowLayout {
            spacing: Theme.small

            Button { objectName: "unbaitButton"; Layout.fillWidth: true; text: "Tirar iscas"; font.pixelSize: Theme.fontSmall }
            Button { objectName: "toReserveButton"; Layout.fillWidth: true; text: "Mochila"; font.pixelSize: Theme.fontSmall }
            Button { objectName: "mainCpButton"; Layout.fillWidth: true; text: "PC"; font.pixelSize: Theme.fontSmall }
        }
    }
}
