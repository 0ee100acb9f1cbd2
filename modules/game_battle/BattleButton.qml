import QtQuick
import Velmo

CreatureButton {
    width: parent.width
    height: 28
    Ui.cursor: Qt.PointingHandCursor

    // The grey of an idle name needs a darker ground than the panel's.
    Rectangle {
        z: -1
        anchors.fill: parent
        anchors.bottomMargin: 1
        radius: Theme.small
        color: Qt.darker(Theme.well, 2)
    }
}
