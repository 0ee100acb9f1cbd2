import QtQuick
import Velmo

PageButton {
    objectName: "pairTab"

    property bool locked: false

    // A destroyed tab waits to be freed under a parent without a tabWidth, and a binding that fails there is never freed.
    width: parent.tabWidth ?? 64
    textColor: Ui.isOn ? "#1a1200" : locked ? Theme.hint : Theme.text
}
