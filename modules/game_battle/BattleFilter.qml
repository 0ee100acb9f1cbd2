import QtQuick
import Velmo

IconCheckBox {
    width: 35
    height: 18
    iconSize: 12
    image: "/game_battle/images/" + objectName

    Rectangle {
        anchors.centerIn: parent
        width: 22
        height: 2
        rotation: -30
        antialiasing: true
        color: Theme.failure
        visible: parent.checked
    }
}
