import QtQuick
import Velmo

// A filter or a quick choice.
Button {
    implicitHeight: 22
    radius: height / 2
    padding: 10
    font.pixelSize: Theme.fontSmall
    textColor: Ui.isOn ? Theme.gold : Theme.quiet
}
