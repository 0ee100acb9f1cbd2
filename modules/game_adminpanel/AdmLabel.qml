import QtQuick
import Velmo

Label {
    width: parent ? parent.width : 100
    wrapMode: Text.Wrap
    color: Theme.quiet
    font.pixelSize: Theme.fontSmall
}
