import QtQuick
import Velmo

Button {
    width: Math.max(80, Math.min(implicitWidth, 280))
}
