import QtQuick
import Velmo

// A sunken panel, for lists and slots.
Panel {
    color: Theme.well
}
