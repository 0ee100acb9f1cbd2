import QtQuick
import Velmo

// A small button whose one picture is turned to point the way it acts, as the old windows' arrows do.
Rectangle {
    id: root

    property string text
    property alias image: icon.image
    property real turn: 0

    implicitWidth: 28
    implicitHeight: 28
    radius: Theme.radius - 1
    color: Ui.pressed ? Theme.panel : Ui.hovered ? Theme.hovered : Theme.raised
    border.color: Theme.line
    Ui.tooltip: text
    Ui.cursor: Qt.PointingHandCursor
    Ui.onClicked: {}

    Picture { id: icon; anchors.centerIn: parent; width: 18; height: 18; rotation: root.turn }
}
