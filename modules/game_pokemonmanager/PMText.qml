import QtQuick
import Velmo

// A text cut short by its width shows the whole of it on hover.
Label {
    color: "white"
    font.pixelSize: Theme.fontSmall
    font.weight: Font.DemiBold
    Ui.tooltip: truncated ? text : ""
}
