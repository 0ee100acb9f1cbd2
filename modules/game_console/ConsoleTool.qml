import QtQuick
import Velmo

IconButton {
    implicitWidth: 24
    iconSize: 14
    flat: true
}
