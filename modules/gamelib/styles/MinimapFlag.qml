import QtQuick
import Velmo

MinimapPin {
    property alias image: picture.image

    width: 14
    height: 14
    Ui.cursor: Qt.PointingHandCursor

    Picture {
        id: picture
        anchors.fill: parent
    }
}
