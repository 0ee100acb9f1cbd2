import QtQuick
import Velmo

PMPage {
    id: page

    objectName: "movesView"
    barId: "movesTitleBar"
    titleId: "movesPokemonName"
    subtitleId: "movesSubtitle"

    PMCard {
        objectName: "movesSummary"
        y: page.bodyTop
        width: page.width
        height: 48

        PMFigure { id: points; objectName: "movesPoints"; x: 14; height: 48; font.pixelSize: 24 }
        Caption { x: points.x + points.width + Theme.gap; y: 9; text: "PONTOS DE SKILL" }
        PMText { id: detail; objectName: "movesPointsDetail"; x: points.x + points.width + Theme.gap; y: 24 }
        Caption { objectName: "movesPointsLegend"; x: track.x; y: 9 }
        Caption { objectName: "movesLearnedCount"; anchors.right: track.right; y: 9 }
        // A large balance pushes the bar right rather than under its caption.
        PMBar { id: track; objectName: "movesPointsTrack"; x: Math.max(200, detail.x + detail.implicitWidth + Theme.large); y: 28; width: parent.width - x - 160; height: 8 }
        PMChip { objectName: "movesLockText"; x: parent.width - 146; y: 14; width: 134 }
    }

    Caption { objectName: "movesColLearnedText"; x: Theme.tiny; y: 108; color: Theme.ready }
    Caption { objectName: "movesColToLearnText"; x: toLearn.x + Theme.tiny; y: 108; color: Theme.gold }

    Item {
        id: lists

        property bool hasMoves: false

        objectName: "movesList"
        y: 124
        width: page.width
        height: 264

        List {
            objectName: "movesLearned"
            width: page.column(2)
            height: parent.height
            spacing: 6
            row: PMMoveRow {}
            emptyText: lists.hasMoves ? "Nenhum Move aprendido." : ""
        }

        List {
            id: toLearn
            objectName: "movesToLearn"
            x: page.width - width
            width: page.column(2)
            height: parent.height
            spacing: 6
            row: PMMoveRow {}
            emptyText: lists.hasMoves ? "Todos os Moves foram aprendidos." : ""
        }

        EmptyNotice { objectName: "moveEmpty"; text: "Nenhum Move encontrado para este Pokemon." }
    }

    PMCard {
        objectName: "movesComboBar"
        y: page.height - height
        width: page.width
        height: 84
        accent: Theme.gold

        Row {
            x: 14
            y: 5
            spacing: Theme.padding

            PMText { height: 22; text: "COMBO" }
            Caption { objectName: "comboStatus"; height: 22 }
            Label { height: 22; text: "Clique no icone de um move aprendido para adicionar."; color: Theme.hint; font.pixelSize: Theme.fontTiny }
        }

        Row {
            x: parent.width - width - Theme.gap
            y: 5
            spacing: Theme.small

            PMButton { objectName: "comboClear"; width: 70; height: 22; text: "LIMPAR" }
            PMButton { objectName: "comboUndo"; width: 74; height: 22; text: "DESFAZER" }
            PMButton { objectName: "comboSave"; width: 74; height: 22; text: "SALVAR"; primary: true }
        }

        Row { objectName: "comboSteps"; x: Theme.gap; y: 32; width: parent.width - Theme.padding }
    }
}
