import QtQuick
import Velmo

SidePanel {
    anchors.top: parent.top
    anchors.topMargin: parent.topInset
    anchors.bottom: parent.bottom
    color: parent.overlaid ? "transparent" : Theme.window
}
