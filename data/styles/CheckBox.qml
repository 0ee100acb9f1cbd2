import QtQuick
import Velmo

Item {
    id: root

    property alias text: label.text
    property alias textColor: label.color
    property alias font: label.font
    property bool checked: false

    signal toggled

    implicitWidth: label.x + Math.ceil(label.implicitWidth)
    implicitHeight: 22
    opacity: enabled ? 1 : 0.45
    Ui.cursor: Qt.PointingHandCursor
    Ui.onClicked: {
        checked = !checked
        toggled()
    }

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        radius: Theme.small
        color: root.checked ? Theme.gold : Theme.well
        border.color: root.checked ? Theme.gold : root.Ui.hovered ? Theme.quiet : Theme.line

        Picture {
            anchors.fill: parent
            image: "/images/ui/check"
            visible: root.checked
        }
    }

    Label {
        id: label
        anchors.fill: parent
        anchors.leftMargin: text ? 23 : 16
    }
}
