import QtQuick
import Velmo

// One choice of a `RadioGroup`.
Item {
    id: root

    property alias text: label.text

    implicitWidth: label.x + Math.ceil(label.implicitWidth)
    implicitHeight: 22
    // Dimmed when disabled, though its ring still shows on a dark ground.
    opacity: enabled ? 1 : 0.6
    Ui.cursor: Qt.PointingHandCursor

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        radius: 8
        color: Theme.well
        border.width: root.Ui.isOn ? 5 : 1
        border.color: root.Ui.isOn ? Theme.gold : root.Ui.hovered || !root.enabled ? Theme.quiet : Theme.line
    }

    Label {
        id: label
        anchors.fill: parent
        anchors.leftMargin: 23
    }
}
