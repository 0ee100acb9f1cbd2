import QtQuick
import Velmo

// Readable over the map.
Label {
    color: "white"
    font.weight: Font.Bold
    style: Text.Outline
    styleColor: "black"
}
