import QtQuick
import Velmo

// How many incubators of one kind the player carries; on while there are any.
PMFrame {
    id: root

    property alias text: name.text

    width: 68
    height: 32
    border.color: Ui.isOn ? Theme.frame : Theme.faintLine

    ItemView { objectName: root.objectName + "Icon"; x: 3; y: 4; width: 24; height: 24 }
    Caption { id: name; x: 29; y: 3; font.pixelSize: 9 }
    PMText { objectName: root.objectName + "Count"; x: 29; y: 15; color: root.Ui.isOn ? "white" : Theme.dim }
}
