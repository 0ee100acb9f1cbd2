import QtQuick
import Velmo

Panel {
    id: root

    component Gauge: Well {
        id: gauge

        property string name
        property real ratio: 0
        property alias fillColor: fill.color

        objectName: name + "Fundo"
        x: 52
        width: root.width - x - 6
        height: 13
        radius: Theme.small

        Rectangle {
            id: fill
            objectName: gauge.name
            width: Math.max(16, Math.floor(gauge.width * gauge.ratio))
            height: gauge.height
            radius: gauge.radius
            visible: gauge.ratio > 0
        }

        OutlinedLabel {
            objectName: gauge.name + "Texto"
            anchors.fill: parent
            font.pixelSize: 9
            horizontalAlignment: Text.AlignHCenter
        }
    }

    height: 52
    color: Theme.glass
    border.color: Theme.line

    Well {
        x: Theme.small
        y: Theme.small
        width: 44
        height: 44

        CreatureView { objectName: "retrato"; anchors.fill: parent }
    }

    Label {
        objectName: "nome"
        x: 52
        y: 3
        width: level.x - x - Theme.small
        font.bold: true
    }

    Label {
        id: level
        objectName: "nivel"
        x: root.width - width - 6
        y: Theme.small
        color: Theme.gold
        font.pixelSize: Theme.fontSmall
        font.bold: true
    }

    Gauge { name: "vida"; y: 20; fillColor: Qt.darker(Theme.success, 1.35) }
    Gauge { name: "xp"; y: 35; fillColor: Qt.darker(Theme.accent, 1.4) }
}
