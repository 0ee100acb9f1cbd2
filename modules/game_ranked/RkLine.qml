import QtQuick
import Velmo

// A centred line of a column.
Label {
    width: parent.width
    horizontalAlignment: Text.AlignHCenter
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 9
}
