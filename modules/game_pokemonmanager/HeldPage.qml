import QtQuick
import Velmo

PMPage {
    id: page

    objectName: "heldView"
    titleId: "heldPokemonName"
    subtitle: "Equipe os itens da mochila. Um Attachment Device abre o terceiro slot."

    Grid {
        y: page.bodyTop
        columns: 2
        spacing: Theme.gap

        PMHeldSlot { width: page.column(2); word: "held"; caption: "HELD X" }
        PMHeldSlot { width: page.column(2); word: "equip"; caption: "MEGA STONE" }
        PMHeldSlot { width: page.column(2); word: "heldY"; caption: "HELD Y" }
        PMHeldSlot { width: page.column(2); word: "held3"; caption: "TERCEIRO SLOT" }
    }

    Caption { objectName: "heldListTitle"; x: Theme.tiny; y: 207; color: Theme.ready }
    Caption { objectName: "equipListTitle"; x: megas.x + Theme.tiny; y: 207; color: "#b98cff" }

    Well {
        y: 224
        width: page.column(2)
        height: page.height - y

        List {
            objectName: "heldItemsList"
            anchors.fill: parent
            anchors.margins: Theme.small
            row: PMHeldRow {}
            emptyText: "NENHUM HELD DISPONIVEL NA MOCHILA"
        }
    }

    Well {
        id: megas
        x: page.width - width
        y: 224
        width: page.column(2)
        height: page.height - y

        List { objectName: "equipItemsList"; anchors.fill: parent; anchors.margins: Theme.small; row: PMHeldRow {} }
    }
}
