import QtQuick
import Velmo

PMPage {
    id: page

    objectName: "evolutionView"
    titleId: "evoPokemonName"
    subtitle: "Evolua por level, por amizade ou com pedras e tokens."

    PMCurrency { id: tokens; objectName: "evoTokens"; y: page.bodyTop; icon: "tokens" }
    PMText { objectName: "evoHint"; x: tokens.width + Theme.padding; y: page.bodyTop; height: 24; color: Theme.warning }

    Well {
        y: 84
        width: page.width
        height: page.height - y

        List { objectName: "evoList"; anchors.fill: parent; anchors.margins: Theme.gap; spacing: Theme.gap; row: PMEvoRow {} }
    }
}
