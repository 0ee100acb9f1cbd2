import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    id: root
    objectName: "boostWindow"

    title: "Maquina de Boost"
    image: "/modules/game_boostmachine/images/boost"
    implicitWidth: 540
    minimumBodyWidth: 440

    ColumnLayout {
        width: parent.width
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.padding

            Well {
                Layout.preferredWidth: 96
                Layout.preferredHeight: 96
                radius: Theme.radius

                CreatureView { objectName: "poke"; anchors.fill: parent; anchors.margins: Theme.small }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.small

                Label { objectName: "pokeName"; Layout.fillWidth: true; font.pixelSize: Theme.fontHuge; font.weight: Font.DemiBold; elide: Text.ElideRight }
                Label { objectName: "boostNow"; Layout.fillWidth: true; color: Theme.quiet; elide: Text.ElideRight }
                RowLayout {
                    spacing: Theme.gap

                    Well {
                        Layout.preferredWidth: 40
                        Layout.preferredHeight: 40
                        radius: Theme.small

                        ItemView { objectName: "stoneItem"; anchors.fill: parent; anchors.margins: 4 }
                    }
                    Label { objectName: "stoneInfo"; Layout.fillWidth: true; color: Theme.gold; font.weight: Font.DemiBold; elide: Text.ElideRight }
                }
            }
        }

        Panel {
            Layout.fillWidth: true
            implicitHeight: target.implicitHeight + 2 * Theme.gap

            RowLayout {
                id: target
                anchors.fill: parent
                anchors.margins: Theme.gap
                spacing: Theme.gap

                IconButton { objectName: "minus"; image: "/images/ui/minus"; text: "Menos um nivel" }
                Label {
                    objectName: "targetLabel"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.gold
                    font.pixelSize: Theme.fontHuge
                    font.weight: Font.DemiBold
                }
                IconButton { objectName: "plus"; image: "/images/ui/plus"; text: "Mais um nivel" }
                Button { objectName: "plus5"; text: "+5"; implicitWidth: 44 }
                Button { objectName: "maxButton"; text: "Maximo" }
            }
        }

        Well {
            Layout.fillWidth: true
            implicitHeight: calcs.implicitHeight + 2 * Theme.gap

            ColumnLayout {
                id: calcs
                anchors.fill: parent
                anchors.margins: Theme.gap
                spacing: Theme.small

                Label { objectName: "calc1"; Layout.fillWidth: true; font.weight: Font.DemiBold; wrapMode: Text.Wrap }
                Label { objectName: "calc2"; Layout.fillWidth: true; wrapMode: Text.Wrap }
                Label { objectName: "calc3"; Layout.fillWidth: true; color: Theme.quiet; wrapMode: Text.Wrap }
                Label { objectName: "calc4"; Layout.fillWidth: true; color: Theme.quiet; wrapMode: Text.Wrap }
                Label { objectName: "calc5"; Layout.fillWidth: true; color: Theme.hint; wrapMode: Text.Wrap }
            }
        }

        RowLayout {
            Paragraph {
                Layout.fillWidth: true
                color: Theme.hint
                font.pixelSize: Theme.fontSmall
                text: "A maquina confere as stones de novo ao confirmar."
            }
            Button { objectName: "confirmButton"; primary: true; Layout.preferredWidth: 170 }
        }
    }
}
