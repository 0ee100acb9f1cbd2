import QtQuick
import Velmo

// A category of the store, by its id.
Button {
    property var categoryId: 0

    width: parent.width
    implicitHeight: 34
}
