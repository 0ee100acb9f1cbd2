import QtQuick
import Velmo

Rectangle {
    id: root
    objectName: "forgePoke"

    property alias level: level.text
    property alias iv: iv.text
    property bool marked: false
    property bool isBase: false
    readonly property color accent: !marked ? Theme.hint : isBase ? Theme.success : Theme.gold

    implicitWidth: 84
    implicitHeight: 62
    radius: Theme.radius
    color: marked ? (isBase ? "#0d2410" : "#1f1a06") : Ui.hovered ? Theme.raised : Theme.panel
    border.color: marked ? accent : Theme.faintLine

    Portrait { objectName: "portrait"; x: 3; y: 4; width: 36; height: 40 }
    Label { id: level; x: 42; y: 9; font.pixelSize: Theme.fontSmall; font.weight: Font.DemiBold }
    Label { id: iv; x: 42; y: 25; color: Theme.quiet; font.pixelSize: Theme.fontTiny }
    Caption {
        y: 45
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        text: !root.marked ? "clique p/ usar" : root.isBase ? "ORIGINAL" : "MATERIAL"
        color: root.accent
    }
}
