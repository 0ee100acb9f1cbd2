import QtQuick
import Velmo

// A panel that can be picked: it lights up under the pointer and is framed while it is on.
Panel {
    property color accent: Theme.gold

    color: Ui.isOn || (Ui.hovered && enabled) ? Theme.raised : Theme.panel
    border.color: Ui.isOn ? accent : Ui.hovered && enabled ? Theme.line : Theme.faintLine
}
