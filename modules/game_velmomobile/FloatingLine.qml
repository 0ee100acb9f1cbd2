import QtQuick
import Velmo

Label {
    width: parent.width
    height: 18
    leftPadding: 6
    maximumLineCount: 1
    font.pixelSize: Theme.fontSmall
    font.weight: Font.DemiBold

    Rectangle { anchors.fill: parent; z: -1; color: "#88000000" }
}
