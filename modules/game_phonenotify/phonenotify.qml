import QtQuick
import Velmo

// The envelope at the map's top right: how many phone messages are unread. A click opens the phone.
Rectangle {
    objectName: "phoneNotify"
    width: 44
    height: 36
    radius: Theme.radius
    color: Theme.glass
    border.color: "#6f86a8"
    border.width: 2
    visible: false
    Ui.cursor: Qt.PointingHandCursor
    Ui.onClicked: {}

    TintedPicture {
        objectName: "icon"
        anchors.centerIn: parent
        width: 24
        height: 24
        image: "/modules/game_phonenotify/images/envelope"
        color: "#dce8f5"
    }
    Badge {
        objectName: "badge"
        x: parent.width - width / 2 - 4
        y: -6
        color: Theme.failure
    }
}
