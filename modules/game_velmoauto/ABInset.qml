import QtQuick
import Velmo

List {
    anchors.fill: parent
    anchors.margins: Theme.small
}
