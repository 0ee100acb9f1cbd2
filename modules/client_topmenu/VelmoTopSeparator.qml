import QtQuick
import Velmo

Item {
    width: 7
    height: Theme.controlHeight

    Separator {
        anchors.centerIn: parent
        height: 20
        color: Theme.line
    }
}
