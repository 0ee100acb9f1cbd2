import QtQuick
import Velmo

PMCard {
    id: root

    height: 118
    look: level.visible && level.enabled || stone.visible && stone.enabled ? "done" : ""

    PMFrame {
        x: 14
        y: 12
        width: 94

        Portrait { objectName: "icon"; anchors.fill: parent; anchors.margins: 5 }
    }

    Heading { objectName: "name"; x: 124; y: 12; width: root.width - 136 }
    PMText { objectName: "levelText"; x: 124; y: 40; height: 26 }
    PMBar { objectName: "levelTrack"; x: 310; y: 49; width: level.x - x - Theme.large; height: 8 }
    Button { id: level; objectName: "levelButton"; x: root.width - 134; y: 39; width: 120; text: "EVOLUIR"; primary: true }
    Separator { x: 124; y: 73; width: root.width - 138 }

    Row {
        x: 124
        y: 79
        spacing: Theme.gap

        ItemView { objectName: "stoneItem"; width: 32; height: 32 }
        PMText { objectName: "stoneText"; width: stone.x - 172; height: 32 }
    }

    Button { id: stone; objectName: "stoneButton"; x: level.x; y: 81; width: 120 }
}
