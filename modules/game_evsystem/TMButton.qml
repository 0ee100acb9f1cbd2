import QtQuick
import Velmo

// A pictured button; with a text, the text stands on the picture.
Item {
    id: root

    property string text
    property string image: "/modules/game_evsystem/interface/button"
    property real turn: 0

    width: 68
    height: 22
    opacity: enabled ? 1 : 0.5
    Ui.cursor: Qt.PointingHandCursor

    Picture {
        anchors.fill: parent
        image: root.image
        rotation: root.turn
        opacity: root.Ui.hovered ? 1 : 0.85
    }
    Label {
        anchors.centerIn: parent
        text: root.text
        color: Theme.well
        font.pixelSize: Theme.fontSmall
        font.weight: Font.Bold
    }
}
