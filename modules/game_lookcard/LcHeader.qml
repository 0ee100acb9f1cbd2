import QtQuick
import Velmo

Item {
    objectName: "header"
    width: parent?.width ?? 0
    height: 60

    Rectangle {
        id: slot
        objectName: "slot"
        x: Theme.gap
        y: 8
        width: 44
        height: 44
        radius: Theme.radius
        color: Theme.well
        border.color: Theme.gold

        ItemView {
            objectName: "item"
            anchors.centerIn: parent
            width: 32
            height: 32
            visible: false
        }

        CreatureView {
            objectName: "creature"
            anchors.fill: parent
            anchors.margins: 2
            visible: false
        }
    }

    Column {
        anchors.left: slot.right
        anchors.leftMargin: Theme.gap
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: slot.verticalCenter
        spacing: 2

        Heading {
            objectName: "title"
            width: parent.width
            elide: Text.ElideRight
        }

        Label {
            objectName: "subtitle"
            width: parent.width
            elide: Text.ElideRight
            color: Theme.quiet
            font.pixelSize: Theme.fontSmall
        }
    }
}
