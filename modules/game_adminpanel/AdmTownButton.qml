import QtQuick
import Velmo

AdmButton {
    objectName: "townButton"

    width: parent ? (parent.width - parent.spacing) / 2 : 200
    image: "/modules/game_adminpanel/images/tele"
}
