import QtQuick
import Velmo

Rectangle {
    objectName: "section"
    width: parent?.width ?? 0
    height: 24
    color: "transparent"

    Rectangle {
        objectName: "bar"
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 3
        height: 12
        color: Theme.gold
    }

    Label {
        objectName: "title"
        x: Theme.gap + 9
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - Theme.gap
        elide: Text.ElideRight
        color: Theme.gold
        font.pixelSize: Theme.fontSmall
        font.weight: Font.Bold
    }
}
