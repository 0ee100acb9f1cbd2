import QtQuick
import Velmo

// The return picture, turned to point the other way where needed.
Rectangle {
    id: root

    property real turn: 0

    implicitWidth: 28
    implicitHeight: 28
    radius: Theme.radius - 1
    color: Ui.pressed ? Theme.panel : Ui.hovered ? Theme.hovered : Theme.raised
    border.color: Theme.line
    Ui.cursor: Qt.PointingHandCursor
    Ui.onClicked: {}

    Picture { anchors.centerIn: parent; width: 18; height: 18; rotation: root.turn; image: "/modules/game_pokepark/interface/arrow" }
}
