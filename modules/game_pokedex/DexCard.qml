import QtQuick
import Velmo

Card {
    id: root

    property bool registered: false

    width: 88
    height: 96
    color: Ui.isOn || Ui.hovered ? Theme.raised : registered ? Theme.panel : Theme.window
    Ui.cursor: Qt.PointingHandCursor

    Caption {
        objectName: "number"
        x: 6
        y: 4
        color: Theme.hint
    }

    Picture {
        objectName: "caught"
        x: root.width - width - 5
        y: 4
        width: 14
        height: 14
        image: "/game_pokedex/images/caught"
    }

    CreatureView {
        id: creature
        objectName: "creature"
        x: 16
        y: 19
        width: 56
        height: 56
    }

    Picture {
        objectName: "unknown"
        anchors.centerIn: creature
        width: 36
        height: 36
        visible: !root.registered
        image: "/game_pokedex/images/unknown"
    }

    Label {
        objectName: "name"
        x: 3
        y: 76
        width: root.width - 6
        height: 16
        color: root.registered ? Theme.text : Theme.dim
        font.pixelSize: Theme.fontSmall
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        horizontalAlignment: Text.AlignHCenter
    }
}
