import QtQuick
import Velmo

List {
    anchors.fill: parent
    emptyText: "Nenhum cla no ranking."
    row: ClRankRow {}
}
