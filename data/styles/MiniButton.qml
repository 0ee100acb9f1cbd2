import QtQuick
import Velmo

// A button in a mini window's title bar.
IconButton {
    implicitWidth: 18
    iconSize: 10
    flat: true
}
