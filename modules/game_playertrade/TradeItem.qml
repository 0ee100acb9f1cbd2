import QtQuick
import Velmo

// An offered item; a click looks at it.
ItemSlot {
    implicitWidth: 33
    virtual: true
    Ui.cursor: Qt.PointingHandCursor
}
