import QtQuick
import Velmo

// A word in a frame of its own colour.
Badge {
    implicitHeight: 20
    color: Theme.well
    border.color: textColor
}
