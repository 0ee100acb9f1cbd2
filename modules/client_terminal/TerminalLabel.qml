import QtQuick
import Velmo

Label {
    width: parent.width
    font.family: "DejaVu Sans Mono"
    font.pixelSize: Theme.fontSmall
    wrapMode: Text.WrapAnywhere
    elide: Text.ElideNone
}
