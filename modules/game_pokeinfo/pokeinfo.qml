import QtQuick

// Holds the tags. Nothing in it takes the mouse.
Item {
    objectName: "nameTags"
    clip: true
}
