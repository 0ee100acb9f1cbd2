import QtQuick
import Velmo

Rectangle {
    color: Theme.panel
    radius: Theme.radius
    border.color: Theme.faintLine
    Ui.solid: true
}
