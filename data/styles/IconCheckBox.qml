import QtQuick
import Velmo

// A check box that shows only a picture; its text is its tooltip.
IconButton {
    property bool checked: false

    signal toggled

    Ui.isOn: checked
    Ui.onClicked: {
        checked = !checked
        toggled()
    }
}
