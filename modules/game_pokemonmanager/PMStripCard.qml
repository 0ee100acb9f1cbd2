import QtQuick
import Velmo

PMChoice {
    id: root

    width: Math.max(48, Math.ceil(level.implicitWidth) + Theme.gap)
    height: 44

    Portrait { objectName: "icon"; x: Math.round((root.width - width) / 2) + 5; y: 2; width: 28; height: 28 }
    Caption { objectName: "slot"; x: 3; y: 1; font.pixelSize: 8 }
    Caption { id: level; objectName: "level"; anchors.horizontalCenter: parent.horizontalCenter; y: 30; font.pixelSize: 9; color: root.Ui.isOn ? Theme.highlight : "#9bb6dc" }
    PMBar { objectName: "friendMiniTrack"; x: 4; y: 41; width: root.width - 8; height: 2; visible: false }
}
