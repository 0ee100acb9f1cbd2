import QtQuick
import Velmo

Button {
    width: 320
    implicitHeight: 36
    primary: true
    image: "/modules/game_pokepark/interface/removebutton"
}
