import QtQuick
import Velmo

Label {
    height: 26
    font.pixelSize: Theme.fontSmall
}
