import QtQuick
import Velmo

// A member of a group, with the owner's button to take him out.
Rectangle {
    width: parent ? parent.width : 260
    height: 36
    radius: Theme.radius
    color: Theme.panel

    Rectangle {
        objectName: "dot"
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 10
        height: 10
        radius: 5
    }
    Label {
        objectName: "name"
        x: 26
        anchors.verticalCenter: parent.verticalCenter
        width: (kick.visible ? kick.x : parent.width) - x - Theme.small
        elide: Text.ElideRight
    }
    Button {
        id: kick
        objectName: "kickButton"
        x: parent.width - width - Theme.small
        anchors.verticalCenter: parent.verticalCenter
        implicitHeight: 26
        padding: Theme.gap
        danger: true
        text: "Remover"
    }
}
