import QtQuick
import Velmo

// The large number of a card.
Heading {
    font.pixelSize: Theme.fontHuge
    font.weight: Font.Bold
}
