import QtQuick
import Velmo

// The shape of the picture at a resource path, in one colour.
Image {
    property string image
    property color color: "white"

    sourceSize: Qt.size(Math.ceil(width), Math.ceil(height))
    source: width > 0 && height > 0 ? tintedUrl(image, color) : ""
}
