import QtQuick
import Velmo

Rectangle {
    width: 18
    height: 18
    radius: 3
    scale: Ui.isOn ? 1.25 : 1
    z: Ui.isOn ? 1 : 0
    border.width: Ui.isOn ? 2 : Ui.hovered ? 1 : 0
    border.color: Ui.isOn && color.hslLightness > 0.8 ? Theme.gold : "white"
    Ui.cursor: Qt.PointingHandCursor
}
