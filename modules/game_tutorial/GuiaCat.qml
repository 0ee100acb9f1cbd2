import QtQuick
import Velmo

// A category's heading in the page list.
Label {
    width: parent.width
    height: 26
    leftPadding: Theme.small
    verticalAlignment: Text.AlignBottom
    bottomPadding: 3
    color: Theme.gold
    font.pixelSize: Theme.fontSmall
    font.weight: Font.DemiBold
    elide: Text.ElideRight
}
