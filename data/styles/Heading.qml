import QtQuick
import Velmo

Label {
    color: "white"
    font.pixelSize: Theme.fontLarge
    font.weight: Font.DemiBold
}
