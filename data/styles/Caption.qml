import QtQuick
import Velmo

// The small title of a field or a section.
Label {
    color: Theme.quiet
    font.pixelSize: Theme.fontTiny
    font.weight: Font.DemiBold
    font.letterSpacing: 0.4
}
