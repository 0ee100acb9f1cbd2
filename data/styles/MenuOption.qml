import QtQuick
import QtQuick.Layouts
import Velmo

Rectangle {
    id: root

    property alias text: label.text
    property alias shortcut: hint.text

    Layout.fillWidth: true
    implicitWidth: Math.ceil(label.implicitWidth + hint.implicitWidth) + (shortcut ? 40 : 28)
    implicitHeight: 24
    radius: Theme.small
    color: Ui.hovered && enabled ? Theme.hovered : "transparent"

    Label {
        id: label
        x: Theme.gap
        height: parent.height
        color: !root.enabled ? Theme.hint : root.Ui.isOn ? Theme.gold : Theme.text
    }

    Label {
        id: hint
        x: parent.width - width - Theme.gap
        height: parent.height
        color: Theme.hint
        font.pixelSize: Theme.fontSmall
    }
}
