import QtQuick
import Velmo

Label {
    width: parent.width
    height: 14
    color: Theme.quiet
    font.pixelSize: Theme.fontSmall
    horizontalAlignment: Text.AlignHCenter
}
