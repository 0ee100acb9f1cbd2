import QtQuick
import Velmo

Label {
    height: 20
    verticalAlignment: Text.AlignVCenter
    font.pixelSize: Theme.fontSmall
}
