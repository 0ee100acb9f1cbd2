import QtQuick
import Velmo

// The quantity of a column.
Label {
    color: "white"
    font.weight: Font.DemiBold
    horizontalAlignment: Text.AlignHCenter
}
