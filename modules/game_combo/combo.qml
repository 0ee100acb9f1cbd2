import QtQuick
import Velmo

SwitchFloater {
    id: root
    objectName: "comboButton"

    width: 128
    height: 46
    Ui.cursor: Qt.PointingHandCursor
    Ui.tooltip: "Clique: liga/desliga o combo\nVale para todos os pokemons ate desligar\n"
                + "Monte o combo no Pokemon Manager > Moves\nPara esconder: use o item Auto Combo de novo"

    DragHandle {}

    SwitchLamp {
        objectName: "dot"
        x: 14
        y: 10
        lit: root.Ui.isOn
    }

    Caption {
        x: 24
        y: 5
        height: 16
        text: "COMBO"
        color: Theme.gold
    }

    SwitchBadge {
        objectName: "state"
        x: parent.width - width - 5
        y: 5
        lit: root.Ui.isOn
    }

    Label {
        objectName: "info"
        x: 14
        y: 21
        width: parent.width - x - Theme.small
        height: 15
        font.pixelSize: Theme.fontTiny
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
    }

    ProgressBar {
        objectName: "track"
        x: 14
        y: 37
        width: parent.width - x - 5
        height: 4
    }
}
