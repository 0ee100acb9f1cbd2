import QtQuick
import Velmo

// A caption and a value.
Item {
    property alias text: caption.text
    property alias value: number.text
    property alias valueColor: number.color

    width: parent.width
    height: 15

    Label {
        id: caption
        width: number.x - Theme.small
        height: 15
        color: Theme.quiet
        font.pixelSize: Theme.fontSmall
    }

    Label {
        id: number
        objectName: "value"
        anchors.right: parent.right
        height: 15
        color: "#bbbbbb"
        font.pixelSize: Theme.fontSmall
        font.bold: true
    }
}
