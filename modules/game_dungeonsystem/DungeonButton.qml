import QtQuick
import Velmo

// A dungeon's picture, with its name over it.
Rectangle {
    id: root

    property alias image: picture.image
    property alias text: name.text

    width: 310
    height: 110
    radius: Theme.radius
    color: "transparent"
    border.color: Ui.hovered ? Theme.gold : "transparent"
    border.width: 2
    Ui.cursor: Qt.PointingHandCursor
    Ui.onClicked: {}

    Picture {
        id: picture
        anchors.fill: parent
        anchors.margins: 2
    }

    OutlinedLabel {
        id: name
        x: Theme.padding
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap
        font.pixelSize: Theme.fontLarge
    }
}
