import QtQuick
import Velmo

OutlinedLabel {
    x: Math.round((parent.width - width) / 2)
    width: Math.min(parent.width - 2 * Theme.large, 460)
    font.pixelSize: 13
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    maximumLineCount: 12
    visible: false
}
