import QtQuick
import Velmo

PMPage {
    id: page

    objectName: "baseView"
    titleId: "basePokemonName"
    subtitleId: "baseSubtitle"
    subtitle: "Distribua os pontos de EV e confirme em APLICAR EV."

    PMCard {
        id: points
        objectName: "basePointsBox"
        y: page.bodyTop
        width: page.width - 276
        height: 82

        Caption { x: 14; y: 10; text: "PONTOS DE EV DISPONIVEIS" }
        PMFigure { id: available; objectName: "evPointsAvailable"; x: 14; y: 27 }
        PMText { objectName: "basePendingTotal"; x: available.x + available.width + Theme.gap; y: 34 }
        PMText { objectName: "basePointsValue"; anchors.right: gauge.right; y: 34; color: Theme.text }
        PMBar { id: gauge; objectName: "baseGaugeTrack"; x: 14; y: 60; width: parent.width - 164; height: 8 }
        PMButton { objectName: "evAddOneButton"; x: parent.width - 136; y: 13; width: 126; height: 26 }
        PMButton { objectName: "evAddAllButton"; x: parent.width - 136; y: 44; width: 126; height: 26; text: "USAR TODOS" }
    }

    PMCard {
        objectName: "ivQualityBox"
        x: page.width - width
        y: page.bodyTop
        width: 270
        height: 82

        Caption { x: 14; y: 10; text: "QUALIDADE DOS IVs" }
        Caption { objectName: "ivTotalValue"; x: 256 - width; y: 10; color: Theme.text }
        Heading { objectName: "ivRatingValue"; x: 14; y: 31 }
        PMBar { objectName: "ivGaugeTrack"; x: 14; y: 60; width: 242; height: 8 }
    }

    Row {
        x: 78
        y: 143

        Repeater {
            model: ["BASE", "IV", "EV", "VIT", "BONUS", "TOTAL"]

            PMColumnTitle { width: Math.floor((points.width - 112) / 6); text: modelData }
        }
    }

    PMColumnTitle { x: page.width - width; y: 143; width: 270; text: "DISTRIBUIR EV" }
    Column { objectName: "statsLayout"; y: 160; width: page.width; spacing: Theme.small }

    Row {
        x: Theme.tiny
        y: 456
        spacing: Theme.large

        Caption { text: "■ IV"; color: Theme.text }
        Caption { text: "■ EV"; color: "#5a8ec5" }
        Caption { text: "■ VITAMINAS"; color: "#2fa88c" }
        Caption { text: "■ PENDENTE"; color: Theme.gold }
    }

    Button { objectName: "baseClear"; x: page.width - 270; y: 448; width: 104; height: 30; text: "LIMPAR" }
    Button { objectName: "baseApply"; x: page.width - 160; y: 448; width: 160; height: 30; text: "APLICAR EV"; primary: true }
}
