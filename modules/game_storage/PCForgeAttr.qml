import QtQuick
import Velmo

Rectangle {
    id: root

    property alias name: name.text
    property alias best: best.text
    property alias common: common.text
    property alias perfect: perfect.text
    property bool maxed: false

    component Cell: Label { width: parent.width / 4; height: parent.height; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.fontSmall }

    width: parent.width
    height: 18
    color: Theme.panel

    Cell { id: name; leftPadding: Theme.gap; horizontalAlignment: Text.AlignLeft; color: Theme.quiet }
    Cell { id: best; x: width }
    Cell { id: common; x: 2 * width }
    Cell { id: perfect; x: 3 * width; color: root.maxed ? "#8ef08e" : Theme.text }
}
