import QtQuick
import Velmo

Rectangle {
    id: root

    property alias text: label.text
    property string icon
    readonly property bool lit: Ui.isOn || Ui.hovered

    width: parent.width
    height: Math.min(40, Math.floor((parent.height - 18) / 10))
    radius: Theme.radius - 1
    color: Ui.isOn ? Theme.gold : Ui.hovered ? Theme.quiet : "transparent"
    Ui.cursor: Qt.PointingHandCursor
    Ui.tooltip: label.visible ? "" : text

    Picture {
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 18
        height: 18
        image: root.icon ? "/game_pokemonmanager/menu/icons/" + root.icon + (root.lit ? "_hover" : "") : ""
    }

    PMText {
        id: label
        x: 34
        height: parent.height
        visible: root.width > 60
        color: root.lit ? "#041626" : "#9cacd1"
        font.pixelSize: Theme.fontNormal
    }
}
