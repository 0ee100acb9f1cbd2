import QtQuick
import Velmo

ItemSlot {
    objectName: "dragGhost"

    implicitWidth: 44
    color: "transparent"
    border.width: 0
    opacity: 0.85
    virtual: true
}
