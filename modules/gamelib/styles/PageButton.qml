import QtQuick
import Velmo

// One of a row of buttons that choose what a window shows; the chosen one is on.
Button {
    primary: Ui.isOn
}
