import QtQuick
import Velmo

// The info page's picture; clicks pass through it.
Item {
    property alias image: picture.image
    property alias text: name.text

    width: 325
    height: 450

    Picture {
        id: picture
        anchors.fill: parent
    }

    OutlinedLabel {
        id: name
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.large
        font.pixelSize: Theme.fontHuge
    }
}
