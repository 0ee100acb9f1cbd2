import QtQuick
import QtQuick.Layouts
import Velmo

Item {
    id: root

    readonly property bool narrow: width < 600

    anchors.fill: parent

    Well {
        id: species
        width: root.narrow ? 150 : 170
        height: parent.height

        List { objectName: "forgeSpeciesList"; anchors.fill: parent; anchors.margins: Theme.small; emptyText: "Nenhum pokemon no PC."; row: PCForgeSpecies {} }
    }
    ColumnLayout {
        objectName: "forgePanel"
        anchors.fill: parent
        anchors.leftMargin: species.width + Theme.gap
        spacing: 6

        RowLayout {
            Paragraph { objectName: "forgeTitle"; Layout.fillWidth: true; font.pixelSize: Theme.fontSmall; font.weight: Font.DemiBold }
            Button { objectName: "forgeAuto"; text: "Automatico"; Ui.tooltip: "Escolhe os pokemons por voce." }
        }
        Well {
            Layout.fillWidth: true
            Layout.fillHeight: true

            List { objectName: "forgePokeList"; anchors.fill: parent; anchors.margins: Theme.small; grid: true; emptyText: "Os pokemons da especie escolhida aparecem aqui."; row: PCForgePoke {} }
        }
        Row {
            id: header

            readonly property real column: width / 4

            Layout.fillWidth: true
            Layout.preferredWidth: 0

            Caption { width: header.column; leftPadding: Theme.gap; text: "ATRIBUTO" }
            Caption { width: header.column; horizontalAlignment: Text.AlignHCenter; text: "MELHOR" }
            Caption { objectName: "hCommon"; width: header.column; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap }
            Caption { objectName: "hPerfect"; width: header.column; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; color: Theme.gold }
        }
        ScrollArea { objectName: "forgeTable"; Layout.fillWidth: true; implicitHeight: Math.min(contentHeight, root.narrow ? 80 : 180); spacing: 1 }
        Label { objectName: "shinyLabel"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter }
        Grid { objectName: "forgeCosts"; Layout.fillWidth: true; Layout.preferredWidth: 0; columns: 2; spacing: Theme.small }
        Button { objectName: "forgeButton"; Layout.fillWidth: true; implicitHeight: 32; primary: true }
    }
}
