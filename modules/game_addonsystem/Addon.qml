import QtQuick
import Velmo

// One look to pick.
Rectangle {
    width: 64
    height: 64
    radius: Theme.radius
    color: Ui.hovered ? Theme.hovered : Theme.well
    border.color: Ui.hovered ? Theme.gold : Theme.line
    Ui.cursor: Qt.PointingHandCursor
    Ui.onClicked: {}

    CreatureView {
        objectName: "creature"
        anchors.fill: parent
        anchors.margins: 2
    }
}
