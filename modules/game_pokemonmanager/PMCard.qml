import QtQuick
import Velmo

// A panel with a coloured strip down its left edge. `look` is how far what it shows has come:
// "locked", "waiting", "ready" or "done".
Rectangle {
    property string look
    readonly property bool dimmed: look === "locked"
    property color accent: look === "done" ? "#72e6a0" : look === "ready" ? Theme.gold : look === "waiting" ? "#55aaff" : "#3a5170"

    radius: Theme.radius
    color: look === "done" ? "#0f2230" : look === "ready" ? "#142038" : dimmed ? "#0c1828" : "#102138"
    border.color: look === "done" ? "#2c5a4a" : look === "ready" ? "#6b5a1a" : look === "waiting" ? "#294765" : "#1c3350"

    AccentStrip { objectName: "accent"; color: parent.accent }
}
