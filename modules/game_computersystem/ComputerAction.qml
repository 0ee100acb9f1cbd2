import QtQuick
import Velmo

Button {
    implicitWidth: 200
    implicitHeight: 36
    primary: true
}
