import QtQuick
import Velmo

PMBar {
    id: root

    property bool reached: false
    readonly property bool complete: ratio >= 1

    width: Math.floor((parent.width - 9 * Theme.small) / 10)
    height: 84
    border.color: reached ? fillColor : Theme.faintLine

    // Keeps the captions readable over a part of the fill.
    Rectangle { anchors.fill: parent; anchors.margins: 1; radius: root.radius; color: Theme.alpha(Theme.well, 0.6); visible: !root.complete }

    PMCell { objectName: "tierName"; y: 14; width: root.width; color: root.complete ? "#0c1828" : root.reached ? "white" : Theme.dim }
    PMColumnTitle { objectName: "tierRange"; y: 35; width: root.width; color: root.complete ? "#0c1828" : root.reached ? Theme.text : Theme.dim }
    PMCell { objectName: "tierBonus"; y: 55; width: root.width; color: root.complete ? "#0c1828" : root.reached ? root.fillColor : Theme.dim }
}
