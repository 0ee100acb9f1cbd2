import QtQuick
import Velmo

// A floater that a click turns on and off (`Ui.isOn`); its plate and edge say which.
Floater {
    plate: Ui.isOn ? Theme.panel : "#0c1828"
    border.color: Ui.isOn ? Theme.gold : "#6b5a1a"
}
