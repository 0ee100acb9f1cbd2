import QtQuick
import Velmo

Button {
    objectName: "pairTab"

    property bool locked: false

    width: parent.tabWidth
    primary: Ui.isOn
    textColor: Ui.isOn ? "#1a1200" : locked ? Theme.hint : Theme.text
}
