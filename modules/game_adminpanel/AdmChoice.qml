import QtQuick
import Velmo

// One of a group of buttons of which one is on.
Button {
    height: 26
    padding: Theme.small
    font.pixelSize: Theme.fontSmall
}
