import QtQuick
import Velmo

// Holds a picture or an item.
Rectangle {
    width: 38
    height: width
    radius: Theme.radius - 1
    color: Theme.well
    border.color: Theme.faintLine
}
