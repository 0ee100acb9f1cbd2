import QtQuick
import Velmo

IconButton {
    property int iconId: 0

    implicitWidth: 26
    iconSize: 14
    image: "/game_viplist/images/icon" + iconId
}
