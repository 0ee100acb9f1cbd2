import QtQuick
import Velmo

ItemSlot {
    property bool locked: false

    implicitWidth: 33
    restingBorder: locked ? Theme.failure : Theme.faintLine
}
