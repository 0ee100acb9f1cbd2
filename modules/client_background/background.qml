import QtQuick
import Velmo

Item {
    objectName: "background"
    anchors.fill: parent

    Image {
        objectName: "backgroundPicture"
        anchors.fill: parent
        // Let go of the picture while the game covers it: it is the size of a large screen.
        source: visible ? pictureUrl("/client_background/images/background") : ""
        fillMode: Image.PreserveAspectCrop
        // The first picture loads beside the login window, which does not wait for it; on the way back from the game
        // it loads at once, so that the window's bare ground never shows.
        property bool shown: false
        asynchronous: !shown
        onStatusChanged: if (status === Image.Ready) shown = true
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
