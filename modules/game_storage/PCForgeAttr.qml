import QtQuick
import Velmo

Rectangle {
    id: root

    property alias name: name.text
    property alias best: best.text
    property alias common: common.text
    property alias perfect: perfect.text
    property bool maxed: false

    width: parent.width
    height: 18
    color: Theme.panel

    PCForgeCell { id: name; leftPadding: Theme.gap; horizontalAlignment: Text.AlignLeft; color: Theme.quiet }
    PCForgeCell { id: best; x: width }
    PCForgeCell { id: common; x: 2 * width }
    PCForgeCell { id: perfect; x: 3 * width; color: root.maxed ? "#8ef08e" : Theme.text }
}
