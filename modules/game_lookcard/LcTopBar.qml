import QtQuick
import Velmo

Rectangle {
    objectName: "topBar"
    width: parent?.width ?? 0
    height: 4
    color: Theme.gold
}
