import QtQuick
import Velmo

Floater {
    id: root
    objectName: "comboButton"

    width: 128
    height: 46
    plate: Ui.isOn ? "#14263f" : "#0c1828"
    border.color: Ui.isOn ? Theme.gold : "#6b5a1a"
    Ui.cursor: Qt.PointingHandCursor
    Ui.tooltip: "Clique: liga/desliga o combo\nVale para todos os pokemons ate desligar\n"
                + "Monte o combo no Pokemon Manager > Moves\nPara esconder: use o item Auto Combo de novo"

    DragHandle {}

    Rectangle {
        objectName: "dot"
        x: 14
        y: 10
        width: 6
        height: 6
        radius: 3
        color: root.Ui.isOn ? "#4fe07a" : "#3a5170"
    }

    Caption {
        x: 24
        y: 5
        height: 16
        text: "COMBO"
        color: Theme.gold
    }

    Badge {
        objectName: "state"
        x: parent.width - width - 5
        y: 5
        text: root.Ui.isOn ? "ON" : "OFF"
        textColor: root.Ui.isOn ? "white" : Theme.quiet
        color: root.Ui.isOn ? "#2e8b4f" : "#1a2a40"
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
