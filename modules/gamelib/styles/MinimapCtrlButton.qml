import QtQuick
import Velmo

// A button over a minimap. Its parent may give a `buttonSize`.
IconButton {
    implicitWidth: parent.buttonSize ?? 18
    iconSize: width * 0.55
    radius: Theme.small
    color: Ui.hovered ? Theme.hovered : Theme.glass
}
