import QtQuick
import Velmo

// What a `Floater` shows in place of its contents on a phone.
Picture {
    property string name

    anchors.fill: parent
    image: "/game_velmomobile/images/" + name + (parent.Ui.isOn ? "_verde" : "")
    Ui.moves: parent
}
