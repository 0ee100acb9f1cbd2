import QtQuick
import Velmo

IconCheckBox {
    width: 33
    height: 20
    iconSize: 14
}
