import QtQuick
import Velmo

// One of several cards, of which the chosen one is on.
Rectangle {
    radius: Theme.radius
    color: Ui.isOn ? "#263b59" : Ui.hovered ? Theme.raised : "#102138"
    border.color: Ui.isOn ? "#ffd24a" : "#294765"
    Ui.cursor: Qt.PointingHandCursor
}
