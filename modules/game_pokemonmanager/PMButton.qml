import QtQuick
import Velmo

Button {
    implicitHeight: 24
    padding: Theme.gap
    font.pixelSize: Theme.fontTiny
}
