import QtQuick
import Velmo

Card {
    property alias image: icon.image

    width: 76
    height: 68

    Picture {
        id: icon
        objectName: "slot"
        x: 22
        y: 6
        width: 32
        height: 32
    }

    Paragraph {
        objectName: "label"
        anchors.fill: parent
        anchors.topMargin: 38
        font.pixelSize: Theme.fontTiny
        lineHeight: 0.95
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
