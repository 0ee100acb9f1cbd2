import QtQuick
import Velmo

Text {
    textFormat: Text.PlainText
    color: Theme.text
    font.family: Theme.font
    font.pixelSize: Theme.fontNormal
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight
}
