import QtQuick
import Velmo

Rectangle {
    width: 12
    height: 12
    radius: 6
    color: Ui.isOn ? Theme.success : "#3a4a60"
}
