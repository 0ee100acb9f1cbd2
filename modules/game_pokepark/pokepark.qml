import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    id: root
    objectName: "pokeparkWindow"

    // The option view of one species, in place of the grid.
    property bool choosing: false
    readonly property int tileHeight: 80
    readonly property int mostRows: 6

    title: "PokePark Shop"
    image: "/modules/game_pokepark/interface/park"
    // The window takes the size of what it shows.
    implicitWidth: Math.max(340, body.implicitWidth + 2 * padding)
    minimumBodyWidth: body.implicitWidth
    // Eight species a row stay eight on the smallest screen: the grid is drawn a little smaller.
    minimumScale: 0.9

    ColumnLayout {
        id: body
        spacing: Theme.gap

        RowLayout {
            visible: root.choosing
            spacing: Theme.gap

            IconButton { objectName: "returnbutton"; image: "/modules/game_pokepark/interface/returnbutton"; text: "Voltar"; visible: false }
            Label { color: Theme.quiet; text: "Escolha as opcoes e compre." }
        }

        ScrollArea {
            id: area
            objectName: "gridArea"
            visible: !root.choosing
            Layout.preferredWidth: grid.implicitWidth + (overflows ? scrollBar.width + 1 : 0)
            Layout.preferredHeight: Math.min(grid.implicitHeight, root.mostRows * root.tileHeight + (root.mostRows - 1) * grid.spacing)

            Grid { id: grid; objectName: "pokeGrid"; columns: 8; spacing: 6 }
        }
        Paragraph {
            objectName: "emptyLabel"
            Layout.preferredWidth: 300
            Layout.preferredHeight: 80
            visible: false
            color: Theme.hint
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: "Nenhum pokemon a venda."
        }

        Column {
            objectName: "optionView"
            Layout.alignment: Qt.AlignHCenter
            visible: root.choosing
            spacing: Theme.gap
        }
    }
}
