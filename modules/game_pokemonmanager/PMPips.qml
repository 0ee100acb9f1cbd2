import QtQuick
import Velmo

// A row of pips, of which the first take the colours in `lit`.
Row {
    id: root

    property int count: 10
    property var lit: []
    property bool offersNext: false
    property string pipId: "pip"

    height: 10
    spacing: 3

    Repeater {
        model: root.count

        Rectangle {
            required property int index
            readonly property bool isLit: index < root.lit.length
            readonly property bool isNext: root.offersNext && index === root.lit.length

            objectName: root.pipId + (index + 1)
            width: Math.floor((root.width + root.spacing) / root.count) - root.spacing
            height: root.height
            radius: 3
            color: root.lit[index] ?? (isNext ? "#2a2610" : "#091522")
            border.color: isLit ? color : isNext ? Theme.gold : Theme.faintLine
        }
    }
}
