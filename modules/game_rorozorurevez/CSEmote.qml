import QtQuick
import Velmo

Button {
    implicitHeight: 26
    font.pixelSize: Theme.fontSmall
}
