import QtQuick
import Velmo

PMCard {
    id: root

    width: Math.floor((parent.width - (parent.children.length - 1) * Theme.gap) / parent.children.length)
    height: 68

    Picture { objectName: "cardIcon"; x: 12; y: 13; width: 42; height: 42; opacity: root.dimmed ? 0.45 : root.look === "ready" ? 0.85 : 1 }
    PMText { objectName: "cardName"; x: 64; y: 7; color: root.dimmed ? "#9bb6dc" : "white" }
    Caption { objectName: "cardReq"; x: 64; y: 23 }
    Caption { objectName: "cardStatus"; x: 64; y: 38; font.pixelSize: 9; color: root.dimmed ? Theme.muted : root.accent }
    PMBar { objectName: "cardTrack"; x: 64; y: 54; width: root.width - 76; height: 5 }
}
