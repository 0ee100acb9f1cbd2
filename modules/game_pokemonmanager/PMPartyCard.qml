import QtQuick
import Velmo

PMChoice {
    id: root

    readonly property int textLeft: width < 130 ? 40 : 48

    width: Math.floor((parent.width - 5 * Theme.small) / 6)
    height: 52

    Portrait { objectName: "icon"; x: 2; anchors.verticalCenter: parent.verticalCenter; width: root.textLeft - 4; height: width }
    Caption { objectName: "slot"; x: root.width - width - Theme.gap; y: 16; color: Theme.hint }
    PMText { objectName: "name"; x: root.textLeft; y: 3; width: root.width - x - 2; font.pixelSize: Theme.fontTiny }
    Caption { objectName: "level"; x: root.textLeft; y: 16; color: root.Ui.isOn ? Theme.highlight : "#9bb6dc" }
    PMBar { objectName: "hpFill"; x: root.textLeft; y: 31; width: root.width - x - Theme.gap; height: 5 }
    Caption { objectName: "hpText"; x: root.textLeft; y: 38; font.pixelSize: 9 }
}
