import QtQuick
import Velmo

// The coloured strip down the left edge of a card, clear of its rounded corners.
Rectangle {
    x: 1
    y: Theme.radius
    width: 3
    height: parent.height - 2 * y
    radius: 1
}
