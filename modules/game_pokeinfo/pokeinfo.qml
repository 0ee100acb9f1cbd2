import QtQuick
import Velmo

// Holds the tags. Nothing in it takes the mouse.
Item {
    objectName: "nameTags"

    property bool showBars: true

    clip: true
}
