import QtQuick
import Velmo

// A category of the PC's items; dim while it holds nothing.
PageButton {
    objectName: "mailCat"
    property bool empty: false

    implicitHeight: 24
    font.pixelSize: Theme.fontSmall
    textColor: Ui.isOn && enabled ? Theme.ink : empty ? "#4a5f7a" : Theme.text
}
