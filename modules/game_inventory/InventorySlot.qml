import QtQuick
import Velmo

ItemSlot {
    // Names the picture that the slot shows while it is empty.
    property string style

    implicitWidth: 29
    image: "/game_inventory/images/" + style
}
