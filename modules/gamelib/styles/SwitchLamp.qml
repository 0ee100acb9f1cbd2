import QtQuick
import Velmo

// The small round light of a `SwitchFloater`: green while `lit`.
Rectangle {
    property bool lit: false

    width: 6
    height: 6
    radius: 3
    color: lit ? "#4fe07a" : Theme.idle
}
