import QtQuick
import Velmo

PMCard {
    id: root

    property color typeColor

    height: 48

    PMFrame {
        objectName: "iconBg"
        x: 9
        y: 5
        border.color: root.dimmed ? Theme.faintLine : root.typeColor

        MoveIcon { objectName: "moveIcon"; x: 3; y: 3; opacity: root.dimmed ? 0.45 : 1 }

        Badge {
            objectName: "comboBadge"
            x: parent.width + 4 - width
            y: 27
            width: Math.min(implicitWidth, 46)
            height: 14
            visible: root.look === "done"
            color: Ui.isOn ? Theme.gold : "#0a1320"
            textColor: Ui.isOn ? "#0a1320" : Theme.gold
            border.color: Theme.gold
        }
    }

    PMText { objectName: "name"; x: 58; y: 7; width: status.x - x; color: root.dimmed ? "#9bb6dc" : root.look === "waiting" ? Theme.text : "white" }

    Row {
        x: 58
        y: 27
        spacing: Theme.gap

        Caption { objectName: "type"; color: root.dimmed ? Theme.dim : root.typeColor }
        Caption { objectName: "level" }
        Caption { objectName: "cost" }
        Caption { objectName: "power"; color: root.dimmed ? Theme.dim : "#ff9a3c" }
    }

    PMColumnTitle { id: status; objectName: "status"; x: root.width - 86; y: action.visible || track.visible ? 5 : 18; width: 84; font.pixelSize: 9 }
    PMButton { id: action; objectName: "actionButton"; x: root.width - 81; y: 20; width: 74; height: 22 }
    PMBar { id: track; objectName: "levelTrack"; x: root.width - 80; y: 28; width: 72 }
}
