import QtQuick
import Velmo

Rectangle {
    id: root

    property var options: []
    property int currentIndex: options.length > 0 ? 0 : -1
    readonly property string text: options[currentIndex] ?? ""
    property alias font: label.font

    signal chosen

    function choose(index) {
        currentIndex = index
        chosen()
    }

    implicitWidth: 140
    implicitHeight: Theme.controlHeight
    radius: Theme.radius - 1
    color: Ui.hovered && enabled ? Theme.hovered : Theme.raised
    border.color: Theme.line
    opacity: enabled ? 1 : 0.45
    Ui.cursor: Qt.PointingHandCursor
    Ui.onClicked: openChoices(root)

    Label {
        id: label
        anchors.fill: parent
        leftPadding: Theme.gap
        rightPadding: 20
        text: root.text
    }

    Picture {
        x: parent.width - 17
        anchors.verticalCenter: parent.verticalCenter
        width: 10
        height: 10
        image: "/images/ui/down"
    }
}
