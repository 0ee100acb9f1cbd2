import QtQuick

Image {
    property string image

    width: 13
    height: 13
    visible: image !== ""
    sourceSize: Qt.size(13, 13)
    source: pictureUrl(image)
}
