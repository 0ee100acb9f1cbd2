import QtQuick
import Velmo

ComboBox {
    height: 18
    font.pixelSize: Theme.fontTiny
}
