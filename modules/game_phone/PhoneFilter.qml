import QtQuick
import Velmo

// A filter of the market or a tab of the sell listing; the one shown is lit, an empty tab is dimmed.
Button {
    property bool lit: false
    property bool dim: false
    // The button that opens the sell listing.
    property bool sell: false

    implicitHeight: 24
    padding: Theme.gap
    font.pixelSize: Theme.fontSmall
    color: lit ? "#f2c400" : "#101f3e"
    textColor: lit ? "#1a1200" : sell ? "#5fd35f" : dim ? "#3d5470" : "#8fa7c4"
    border.color: lit ? "#ffe27a" : sell ? "#2e7d4a" : "#1d3557"
}
