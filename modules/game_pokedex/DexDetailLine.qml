import QtQuick
import QtQuick.Layouts
import Velmo

Label {
    Layout.fillWidth: true
    color: Theme.quiet
    font.pixelSize: Theme.fontSmall
}
