import QtQuick
import Velmo

Label {
    color: "white"
    font.pixelSize: Theme.fontSmall
    font.weight: Font.DemiBold
}
