import QtQuick
import Velmo

// A panel with a coloured strip down its left edge. `look` is how far what it shows has come:
// "locked", "waiting", "ready" or "done".
Rectangle {
    property string look
    readonly property bool dimmed: look === "locked"
    property color accent: look === "done" ? Theme.ready : look === "ready" ? Theme.gold : look === "waiting" ? "#55aaff" : Theme.idle

    radius: Theme.radius
    color: look === "done" ? "#0f2230" : look === "ready" ? "#142038" : dimmed ? "#0c1828" : "#102138"
    border.color: look === "done" ? Theme.readyLine : look === "ready" ? "#6b5a1a" : look === "waiting" ? Theme.frame : Theme.faintLine

    AccentStrip { objectName: "accent"; color: parent.accent }
}
