import QtQuick
import Velmo

// Holds the card over the game screen; the mouse passes through where there is none.
Item {
    objectName: "lookCardLayer"
    anchors.fill: parent
}
