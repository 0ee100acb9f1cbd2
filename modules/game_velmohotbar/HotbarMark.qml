import QtQuick
import Velmo

OutlinedLabel {
    font.pixelSize: 9
    visible: text !== ""
}
