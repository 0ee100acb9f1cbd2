import QtQuick
import Velmo

// A figure and its value; a lone label says there is none.
Item {
    property alias label: label.text
    property alias value: value.text

    width: parent.width
    height: 24

    Label { id: label; objectName: "label"; height: parent.height; color: Theme.quiet }
    Label { id: value; objectName: "value"; anchors.right: parent.right; height: parent.height; color: Theme.text; font.weight: Font.DemiBold }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.faintLine }
}
