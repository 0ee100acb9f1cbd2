import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    id: root
    objectName: "tmsystemWindow"

    title: "Sistema de TM"
    image: "/modules/game_tmsystem/interface/tm system"
    implicitWidth: 900
    implicitHeight: 560
    minimumBodyWidth: 600
    minimumBodyHeight: 500

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.small

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.small

                Label { objectName: "pokeLabel"; Layout.fillWidth: true; font.pixelSize: Theme.fontLarge; font.weight: Font.DemiBold; elide: Text.ElideRight }
                ItemView { objectName: "diskItem"; Layout.preferredWidth: 24; Layout.preferredHeight: 24; visible: false }
                Label { objectName: "diskLabel"; color: Theme.gold; font.weight: Font.DemiBold; Ui.tooltip: "Clean Disks na mochila" }
            }
            Flow {
                objectName: "typePanel"
                Layout.fillWidth: true
                spacing: 3
            }
            SearchField { objectName: "searchEdit"; Layout.fillWidth: true; placeholderText: "Buscar golpe..." }
            Well {
                Layout.fillWidth: true
                Layout.fillHeight: true

                List {
                    objectName: "listPanel"
                    anchors.fill: parent
                    anchors.margins: 6
                    spacing: 3
                    selectable: true
                    emptyText: "Nenhum golpe encontrado"
                    row: TMRow {}
                }
            }
        }

        Panel {
            objectName: "detailPanel"
            Layout.preferredWidth: Math.min(390, Math.round(root.width * 0.45))
            Layout.fillHeight: true

            MoveIcon { id: bigIcon; objectName: "bigIcon"; x: Theme.padding; y: Theme.padding; implicitWidth: 40 }
            Heading { objectName: "moveName"; x: bigIcon.visible ? 64 : Theme.padding; y: Theme.padding - 2; width: parent.width - x - Theme.padding; elide: Text.ElideRight }
            Label { objectName: "moveType"; x: 64; y: 36; color: Theme.quiet }
            Paragraph { objectName: "moveStats"; x: Theme.padding; y: 62; width: parent.width - 2 * Theme.padding; lineHeight: 1.15 }
            // Until a move is chosen, how to teach one.
            Paragraph {
                x: Theme.padding
                y: 40
                width: parent.width - 2 * Theme.padding
                visible: !bigIcon.visible
                color: Theme.hint
                text: "Filtre pelo tipo ou busque pelo nome, escolha um golpe e depois o slot, de M1 a M12, onde ensinar."
            }

            Caption { x: Theme.padding; y: 132; text: "SLOTS DO POKEMON" }
            Grid {
                objectName: "slotPanel"
                x: Theme.padding
                y: 152
                width: parent.width - 2 * Theme.padding
                columns: 3
                spacing: 4
            }

            Paragraph {
                objectName: "hintLabel"
                x: Theme.padding
                y: learn.y - height - Theme.gap
                width: parent.width - 2 * Theme.padding
                horizontalAlignment: Text.AlignHCenter
            }
            Button {
                id: learn
                objectName: "learnButton"
                x: Theme.padding
                y: parent.height - height - Theme.padding
                width: parent.width - 2 * Theme.padding
                primary: true
                text: "Ensinar golpe"
            }
        }
    }
}
