import QtQuick
import Velmo

IconButton {
    width: 33
    height: 20
    iconSize: 14
}
