import QtQuick
import Velmo

// A button drawn by its picture, with an optional caption over it.
Rectangle {
    id: root

    property alias image: picture.image
    property string text
    property bool framed: false

    radius: Theme.small
    color: framed ? (Ui.hovered ? Theme.hovered : Theme.well) : "transparent"
    border.color: framed ? (Ui.hovered ? Theme.gold : Theme.line) : "transparent"
    Ui.cursor: Qt.PointingHandCursor
    Ui.onClicked: {}

    Picture {
        id: picture
        anchors.fill: parent
        anchors.margins: root.framed ? 3 : 0
        fillMode: Image.Stretch
        opacity: root.Ui.pressed ? 0.7 : root.Ui.hovered ? 1 : 0.9
    }

    Label {
        anchors.fill: parent
        visible: root.text !== ""
        text: root.text
        color: Theme.ink
        font.pixelSize: Theme.fontTiny
        font.weight: Font.Bold
        horizontalAlignment: Text.AlignHCenter
    }
}
