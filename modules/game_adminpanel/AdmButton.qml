import QtQuick
import Velmo

Button {
    height: Theme.controlHeight
    font.pixelSize: Theme.fontSmall
}
