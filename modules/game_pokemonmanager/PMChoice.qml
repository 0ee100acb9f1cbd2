import QtQuick
import Velmo

// One of several cards, of which the chosen one is on.
Rectangle {
    radius: Theme.radius
    color: Ui.isOn ? "#263b59" : Ui.hovered ? Theme.raised : "#102138"
    border.color: Ui.isOn ? Theme.highlight : Theme.frame
    Ui.cursor: Qt.PointingHandCursor
}
