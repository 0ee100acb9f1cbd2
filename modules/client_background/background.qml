import QtQuick
import Velmo

Item {
    objectName: "background"
    anchors.fill: parent

    Image {
        anchors.fill: parent
        source: pictureUrl("/client_background/images/background")
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }

    Label {
        objectName: "clientVersionLabel"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.padding
        color: Theme.quiet
        font.pixelSize: Theme.fontSmall
    }
}
