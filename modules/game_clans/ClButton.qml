import QtQuick
import Velmo

Button {
    implicitHeight: 24
    padding: 7
    font.pixelSize: Theme.fontSmall
}
