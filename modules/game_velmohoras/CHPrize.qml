import QtQuick
import QtQuick.Layouts
import Velmo

// One prize that the next hour can give.
Label {
    Layout.fillWidth: true
    color: Theme.text
    elide: Text.ElideRight
}
