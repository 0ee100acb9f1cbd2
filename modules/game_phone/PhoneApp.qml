import QtQuick
import Velmo

// An app on the home screen: its picture, its caption and a count of what is new in it.
Rectangle {
    width: 72
    height: 80
    radius: Theme.radius
    color: Ui.pressed ? Theme.panel : Ui.hovered ? Theme.raised : "transparent"
    Ui.cursor: Qt.PointingHandCursor
    Ui.onClicked: {}

    Picture {
        objectName: "icon"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        width: 48
        height: 48
    }
    Label {
        objectName: "name"
        y: 58
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.fontSmall
        elide: Text.ElideRight
    }
    Badge {
        objectName: "badge"
        x: parent.width - width - 2
        y: 2
        color: Theme.failure
        visible: false
    }
}
