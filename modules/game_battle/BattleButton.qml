import QtQuick
import Velmo

CreatureButton {
    width: parent.width
    height: 28
    Ui.cursor: Qt.PointingHandCursor
}
