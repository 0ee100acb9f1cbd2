import QtQuick
import Velmo

// Room for a Pokémon's portrait or an item's sprite, of which one shows.
Item {
    implicitWidth: 36
    implicitHeight: 36

    Portrait { objectName: "portrait"; anchors.fill: parent }
    ItemView { objectName: "item"; anchors.fill: parent; anchors.margins: 4 }
}
