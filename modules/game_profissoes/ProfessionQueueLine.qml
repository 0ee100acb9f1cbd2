import QtQuick
import Velmo

Label {
    width: parent.width
    font.pixelSize: Theme.fontTiny
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 8
    horizontalAlignment: Text.AlignHCenter
}
