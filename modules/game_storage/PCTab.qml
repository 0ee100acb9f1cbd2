import QtQuick
import Velmo

// A tab's button, under the heading of its section when it is the first of that.
Item {
    id: root

    property alias heading: heading.text
    property alias name: name.text
    property alias count: count.text
    property alias icon: icon.image
    property alias itemId: item.itemId
    property bool empty: false

    width: parent.width
    height: button.y + button.height

    Caption { id: heading; x: 6; y: 3; height: 22 }
    Rectangle {
        id: button
        objectName: "tabButton"
        y: root.heading ? 25 : 0
        width: parent.width
        height: 30
        radius: Theme.small
        color: Ui.isOn ? Theme.raised : Ui.hovered ? Theme.panel : "transparent"
        Ui.cursor: Qt.PointingHandCursor

        AccentStrip { color: button.Ui.isOn ? Theme.gold : "transparent" }
        Picture { id: icon; x: 8; y: 5; width: 20; height: 20 }
        ItemView { id: item; anchors.fill: icon }
        Label {
            id: name
            x: root.icon || root.itemId ? 34 : 10
            width: count.x - x - Theme.tiny
            height: parent.height
            color: button.Ui.isOn ? Theme.gold : Theme.text
        }
        Label {
            id: count
            objectName: "count"
            x: parent.width - width - 6
            height: parent.height
            color: root.empty ? "#3a4c64" : Theme.text
            font.pixelSize: Theme.fontTiny
        }
    }
}
