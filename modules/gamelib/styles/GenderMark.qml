import QtQuick
import Velmo

// See `showGender`.
Picture {
    implicitWidth: 11
    implicitHeight: 11
}
