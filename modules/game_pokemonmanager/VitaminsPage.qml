import QtQuick
import Velmo

PMPage {
    id: page

    objectName: "vitaminasView"
    titleId: "vitaminPokemonName"
    subtitle: "Cada vitamina soma 12% do atributo base. Cada Pokemon aceita 10 usos."

    PMCard {
        objectName: "vitaminSummary"
        y: page.bodyTop
        width: page.width
        height: 68

        Caption { x: 14; y: 10; text: "VITAMINAS USADAS" }
        PMFigure { objectName: "vitaminTotalValue"; x: 14; y: 29 }
        PMPips { objectName: "vitaminPips"; pipId: "vitaminPip"; x: 150; y: 14; width: parent.width - 160; height: 18 }
        Caption { objectName: "vitaminBreakdown"; x: 150; y: 43; width: parent.width - 280 }
        PMText { objectName: "vitaminRemaining"; x: parent.width - width - 16; y: 42 }
    }

    Row {
        x: page.width - width - 76
        y: 129

        PMColumnTitle { width: 64; text: "USOS" }
        PMColumnTitle { width: 64; text: "GANHO" }
        PMColumnTitle { width: 72; text: "PROXIMO" }
        PMColumnTitle { width: 96; text: "ITENS" }
    }

    Column {
        y: 146
        width: page.width
        spacing: Theme.small

        PMVitaminRow { objectName: "vitaminRowHp"; itemName: "HP Up" }
        PMVitaminRow { objectName: "vitaminRowAttack"; itemName: "Protein" }
        PMVitaminRow { objectName: "vitaminRowDefense"; itemName: "Iron" }
        PMVitaminRow { objectName: "vitaminRowSpAttack"; itemName: "Calcium" }
        PMVitaminRow { objectName: "vitaminRowSpDefense"; itemName: "Zinc" }
        PMVitaminRow { objectName: "vitaminRowSpeed"; itemName: "Carbos" }
    }

    Row {
        objectName: "vitaminSpecial"
        y: 414
        spacing: Theme.gap

        PMVitaminCard { objectName: "vitaminPpMax"; width: page.column(3); itemName: "PP MAX" }
        PMVitaminCard { objectName: "vitaminPpUp"; width: page.column(3); itemName: "PP UP" }
        PMVitaminCard { objectName: "vitaminLevel"; width: page.column(3); itemName: "LEVEL" }
    }
}
