import QtQuick
import Velmo

List {
    anchors.fill: parent
    emptyText: "A loja do cla esta vazia."
    row: ClShopRow {}
}
