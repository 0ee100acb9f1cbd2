import QtQuick
import Velmo

// A mission in the list: done, current (the yellow one) or locked.
Rectangle {
    id: root

    property alias text: label.text
    property alias textColor: label.color
    property alias markColor: mark.color
    property bool viewing: false

    width: parent.width
    height: 26
    radius: Theme.small
    color: viewing ? "#24456f" : Ui.hovered ? Theme.panel : "transparent"
    Ui.cursor: Qt.PointingHandCursor

    Rectangle {
        id: mark
        objectName: "marca"
        x: Theme.small
        anchors.verticalCenter: parent.verticalCenter
        width: 8
        height: 8
        radius: 4
    }
    Label {
        id: label
        x: 18
        width: parent.width - x - Theme.small
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
    }
}
