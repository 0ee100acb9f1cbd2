import QtQuick
import Velmo

PageButton {
    objectName: "pairTab"

    property bool locked: false

    width: parent.tabWidth
    textColor: Ui.isOn ? "#1a1200" : locked ? Theme.hint : Theme.text
}
