import QtQuick
import QtQuick.Templates as T
import Velmo

// `moved` is its signal for a change by the player.
T.Slider {
    id: root

    property alias minimum: root.from
    property alias maximum: root.to

    implicitWidth: 160
    implicitHeight: 20
    to: 100
    stepSize: 1
    snapMode: T.Slider.SnapAlways
    focusPolicy: Qt.NoFocus
    opacity: enabled ? 1 : 0.4
    Ui.control: true

    background: Rectangle {
        y: (root.height - height) / 2
        width: root.width
        height: 4
        radius: 2
        color: Theme.line

        Rectangle {
            width: root.handle.x + root.handle.width / 2
            height: parent.height
            radius: 2
            color: Theme.gold
        }
    }

    handle: Rectangle {
        x: root.visualPosition * (root.width - width)
        y: (root.height - height) / 2
        width: 14
        height: 14
        radius: 7
        color: root.pressed || root.Ui.hovered ? "white" : Theme.text
    }
}
