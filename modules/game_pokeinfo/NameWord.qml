import QtQuick
import Velmo

OutlinedLabel {
    height: 14
    visible: text !== ""
    font.pixelSize: Theme.fontSmall
    elide: Text.ElideNone
}
