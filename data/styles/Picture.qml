import QtQuick
import Velmo

// The picture at a resource path, fitted to this item.
Item {
    id: root

    property string image
    // The generation changes when the pictures are to be read anew.
    readonly property url url: pictureGeneration >= 0 ? pictureUrl(image) : ""
    readonly property bool hasImage: url.toString() !== ""
    property alias fillMode: view.fillMode
    property alias asynchronous: view.asynchronous

    implicitWidth: 16
    implicitHeight: 16

    Image {
        id: view

        property bool sized: false

        // Scaled when it is read, which is smoother than scaling when it is drawn. Bindings would read it
        // before its size is known, and again after; a window's layout often changes it several times as it
        // settles, so it is read once that is done.
        function fit() {
            if (visible && width > 0 && height > 0) {
                sourceSize = Qt.size(Math.ceil(width), Math.ceil(height))
                sized = true
            }
        }

        anchors.fill: parent
        source: sized ? root.url : ""
        onWidthChanged: Qt.callLater(fit)
        onHeightChanged: Qt.callLater(fit)
        onVisibleChanged: Qt.callLater(fit)
        Component.onCompleted: fit()
        fillMode: Image.PreserveAspectFit
    }
}
