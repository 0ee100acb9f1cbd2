import QtQuick
import Velmo

// A word on a coloured pill.
Rectangle {
    property alias text: label.text
    property alias textColor: label.color

    implicitWidth: Math.ceil(label.implicitWidth) + Theme.padding
    implicitHeight: 16
    radius: height / 2
    color: Theme.line

    Label {
        id: label
        anchors.fill: parent
        color: "white"
        font.pixelSize: Theme.fontTiny
        font.weight: Font.Bold
        horizontalAlignment: Text.AlignHCenter
    }
}
