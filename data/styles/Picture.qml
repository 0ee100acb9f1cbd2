import QtQuick
import Velmo

// The picture at a resource path, fitted to this item.
Item {
    id: root

    property string image
    readonly property url url: pictureUrl(image)
    readonly property bool hasImage: url.toString() !== ""
    property alias fillMode: view.fillMode

    implicitWidth: 16
    implicitHeight: 16

    Image {
        id: view
        anchors.fill: parent
        // Scaled when it is read, which is smoother than scaling when it is drawn.
        sourceSize: Qt.size(Math.ceil(width), Math.ceil(height))
        source: width > 0 && height > 0 ? root.url : ""
        fillMode: Image.PreserveAspectFit
    }
}
