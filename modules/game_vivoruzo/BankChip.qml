import QtQuick
import Velmo

// Chooses the currency that the panels move.
Chip {
    implicitWidth: 28 + label.implicitWidth + 2 * padding
    implicitHeight: 26

    Picture { objectName: "icon"; x: parent.padding; anchors.verticalCenter: parent.verticalCenter; width: 18; height: 18 }
    Label {
        id: label
        objectName: "label"
        x: parent.padding + 24
        height: parent.height
        color: Theme.quiet
        font.pixelSize: Theme.fontSmall
        font.weight: Font.DemiBold
    }
}
