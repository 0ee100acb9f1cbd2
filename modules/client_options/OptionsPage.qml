import QtQuick
import Velmo

Column {
    width: parent.width
    spacing: Theme.small
}
