import QtQuick
import Velmo

// A strip that the player drags to change a length: the owner binds `value` and stores what `resized` gives.
Rectangle {
    id: root

    property real value: 0
    property real minimum: 0
    property real maximum: 2000
    property bool vertical: true
    // The length grows when the strip is dragged up or to the left.
    property bool inverted: false
    property real startValue: 0

    signal resized(real value)

    implicitWidth: 6
    implicitHeight: 6
    color: Ui.hovered ? Theme.alpha(Theme.gold, 0.5) : "transparent"
    Ui.cursor: vertical ? Qt.SizeVerCursor : Qt.SizeHorCursor
    Ui.onDragStarted: startValue = value
    Ui.onDragged: (dx, dy) => {
        const way = (vertical ? dy : dx) * (inverted ? -1 : 1)
        resized(Math.max(minimum, Math.min(maximum, startValue + way)))
    }
}
