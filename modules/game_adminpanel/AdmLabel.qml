import QtQuick
import Velmo

Label {
    objectName: "logLine"
    width: parent ? parent.width : 100
    wrapMode: Text.Wrap
    color: Theme.quiet
    font.pixelSize: Theme.fontSmall
}
