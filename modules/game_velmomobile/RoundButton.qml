import QtQuick
import Velmo

// A round action button, with its name across its foot.
Picture {
    id: root

    property string icon
    property alias text: label.text

    height: width
    image: "/game_velmomobile/images/" + icon
    scale: Ui.pressed ? 0.92 : 1
    Ui.onClicked: {}

    OutlinedLabel {
        id: label
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -Theme.tiny }
        font.pixelSize: Theme.fontTiny
    }
}
