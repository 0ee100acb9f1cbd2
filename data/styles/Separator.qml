import QtQuick
import Velmo

Rectangle {
    implicitWidth: 1
    implicitHeight: 1
    color: Theme.faintLine
}
