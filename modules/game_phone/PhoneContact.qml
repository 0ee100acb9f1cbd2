import QtQuick
import Velmo

// A contact of the book: who, whether he is online, a star for a favourite, and his name, ID and note.
Rectangle {
    width: parent ? parent.width : 260
    height: 48
    radius: Theme.radius
    color: Ui.hovered ? Theme.raised : Theme.panel
    Ui.cursor: Qt.PointingHandCursor
    Ui.onClicked: {}

    PhoneAvatar { objectName: "avatar"; x: 6; anchors.verticalCenter: parent.verticalCenter }
    Rectangle {
        objectName: "dot"
        x: 32
        y: 30
        width: 10
        height: 10
        radius: 5
        border.color: Theme.panel
        border.width: 2
    }
    Picture {
        id: fav
        objectName: "fav"
        x: parent.width - width - Theme.gap
        y: 6
        width: 16
        height: 16
        image: "/modules/game_phone/images/star"
    }
    Label {
        objectName: "name"
        x: 48
        y: 6
        width: (fav.visible ? fav.x : parent.width) - x - Theme.small
        font.weight: Font.DemiBold
        elide: Text.ElideRight
    }
    Label {
        objectName: "sub"
        x: 48
        y: 25
        width: parent.width - x - Theme.gap
        color: Theme.quiet
        font.pixelSize: Theme.fontSmall
        elide: Text.ElideRight
    }
}
