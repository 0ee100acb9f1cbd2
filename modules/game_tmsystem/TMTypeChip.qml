import QtQuick
import Velmo

IconButton {
    objectName: "typeChip"

    width: 30
    height: 30
    iconSize: 22
}
