import QtQuick
import Velmo

Button {
    width: Math.max(96, implicitWidth)
    padding: Theme.gap
}
