import QtQuick
import Velmo

// One part of a strip of pictures.
Image {
    property string image
    property rect imageClip

    source: pictureUrl(image)
    sourceClipRect: imageClip
}
