import QtQuick
import Velmo

CreatureView {
    objectName: "velmoLook"
    anchors.fill: parent
}
