import QtQuick
import Velmo

// As wide as its text, with 8 pixels on each side.
Rectangle {
    id: root
    objectName: "tag"

    property alias text: label.text
    property color textColor: "white"

    width: Math.min(label.implicitWidth + 16, parent?.width ?? 0)
    height: 18
    radius: 9
    color: "#24415f"

    Label {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 16)
        elide: Text.ElideRight
        color: root.textColor
        font.pixelSize: Theme.fontTiny
        font.weight: Font.Bold
    }
}
