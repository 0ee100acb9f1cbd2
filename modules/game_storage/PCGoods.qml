import QtQuick
import Velmo

// Room for a Pokémon or an item; see `PcContext::showGoods`.
Item {
    implicitWidth: 42
    implicitHeight: 42

    Portrait { objectName: "portrait"; anchors.fill: parent }
    ItemView { objectName: "item"; anchors.fill: parent; anchors.margins: 5 }
}
