import QtQuick
import Velmo

Item {
    id: page

    objectName: "incubatorView"
    anchors.fill: parent

    PMCard {
        objectName: "incubatorStats"
        width: page.width
        height: 48

        Heading { x: 14; y: 6; text: "INCUBADORAS" }

        Row {
            x: 14
            y: 28
            spacing: Theme.padding

            Caption { objectName: "incubCountReady" }
            Caption { objectName: "incubCountIncubating" }
            Caption { objectName: "incubCountFree" }
            Caption { objectName: "incubCountLocked" }
        }

        PMColumnTitle { x: chips.x - width; y: 10; text: "OVOS" }
        PMCell { objectName: "incubatorEggInfo"; x: chips.x - width; y: 23 }
        Row { id: chips; objectName: "incubatorChips"; x: parent.width - width - Theme.gap; y: 8; spacing: Theme.small }
    }

    PMCard {
        y: 54
        width: page.width
        height: 54
        accent: Theme.gold

        PMText { x: 14; y: 12; text: "PROXIMO OVO" }
        Caption { x: 14; y: 29; text: "Escolha qual incubar"; color: Theme.hint; font.pixelSize: 9 }
        IconButton { objectName: "incubEggPrev"; x: 128; y: 5; width: 24; height: 44; text: "Anterior"; image: "/game_pokemonmanager/images/previous" }
        Row { objectName: "incubEggChoices"; x: 158; y: 5; width: parent.width - x - 36; spacing: Theme.small }
        IconButton { objectName: "incubEggNext"; x: parent.width - 30; y: 5; width: 24; height: 44; text: "Proximo"; image: "/game_pokemonmanager/images/next" }
    }

    Grid { objectName: "incubatorSlots"; y: 114; width: page.width; columns: 3; spacing: 6 }

    PMCard {
        objectName: "stepEggCard"
        y: page.height - height
        width: page.width
        height: 60

        PMFrame {
            objectName: "stepEggIconFrame"
            x: 12
            y: 8
            width: 44

            ItemView { objectName: "stepEggIcon"; anchors.fill: parent; anchors.margins: 4 }
        }

        PMText { x: track.x; y: 12; text: "OVO POR PASSOS" }
        PMChip { objectName: "stepEggStatus"; x: 180; y: 9 }
        PMText { objectName: "stepEggPercent"; anchors.right: track.right; y: 12 }
        PMBar { id: track; objectName: "stepEggFill"; x: 68; y: 38; width: parent.width - x - 148; height: 10 }
        Button { objectName: "stepEggAction"; x: parent.width - 134; y: 15; width: 122; height: 30; primary: true }
    }
}
