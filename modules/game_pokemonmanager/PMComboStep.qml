import QtQuick
import Velmo

Item {
    id: root

    width: Math.floor(parent.width / 15)
    height: 50

    PMFrame {
        id: box
        objectName: "box"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 34

        MoveIcon { objectName: "icon"; anchors.centerIn: parent; width: 26; height: 26; visible: root.Ui.isOn }
    }

    PMColumnTitle { objectName: "num"; y: 37; width: root.width; font.pixelSize: 9; color: root.Ui.isOn ? Theme.gold : Theme.idle }
    IconButton { objectName: "left"; x: box.x - 5; y: 35; width: 16; height: 16; iconSize: 10; flat: true; text: "Antes"; image: "/game_pokemonmanager/images/previous" }
    IconButton { objectName: "right"; x: box.x + 23; y: 35; width: 16; height: 16; iconSize: 10; flat: true; text: "Depois"; image: "/game_pokemonmanager/images/next" }
}
