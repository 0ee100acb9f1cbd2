import QtQuick
import Velmo

Label {
    width: parent.width
    font.family: "DejaVu Sans Mono"
    font.pixelSize: Theme.fontSmall
    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
    elide: Text.ElideNone
}
