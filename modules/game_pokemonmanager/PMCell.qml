import QtQuick
import Velmo

// A cell of a table of numbers.
PMText {
    width: 52
    horizontalAlignment: Text.AlignHCenter
}
