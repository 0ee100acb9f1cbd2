import QtQuick
import Velmo

Panel {
    id: root
    objectName: "eggRow"

    property alias itemId: item.itemId
    property bool ready: false
    property bool perfect: false

    implicitHeight: 64
    border.color: perfect ? Theme.gold : Theme.faintLine

    ItemView { id: item; objectName: "eggItem"; x: 4; y: 6; width: 40; height: 40 }
    Picture { objectName: "egg"; anchors.fill: item; visible: root.itemId === 0 }
    Portrait { objectName: "poke"; x: 24; y: 30; width: 30; height: 30 }
    Label { objectName: "name"; x: 58; y: 5; width: root.width - x - 4; font.weight: Font.DemiBold }
    ProgressBar { objectName: "back"; x: 58; y: 29; width: hatch.x - x - Theme.gap; fillColor: root.ready ? Theme.success : Theme.gold }
    Label { objectName: "sub"; x: 58; y: 46; width: root.width - x - 2; color: root.ready ? Theme.success : Theme.quiet; font.pixelSize: Theme.fontTiny }
    Button { id: hatch; objectName: "hatchButton"; x: root.width - width - 5; y: 22; width: 60; height: 22; primary: true; enabled: root.ready; text: "Chocar"; font.pixelSize: Theme.fontSmall }
}
