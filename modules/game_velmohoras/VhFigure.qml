import QtQuick
import QtQuick.Layouts
import Velmo

// A caption over one of the figures of the time played.
Panel {
    property alias caption: captionLabel.text
    property alias valueId: valueLabel.objectName
    property alias value: valueLabel.text
    property alias valueColor: valueLabel.color

    Layout.fillWidth: true
    implicitWidth: 120
    implicitHeight: 50

    Caption { id: captionLabel; x: Theme.gap; y: Theme.small; width: parent.width - 2 * Theme.gap }
    Label {
        id: valueLabel
        x: Theme.gap
        y: 24
        width: parent.width - 2 * Theme.gap
        font.pixelSize: Theme.fontLarge
        font.weight: Font.Bold
        elide: Text.ElideRight
    }
}
