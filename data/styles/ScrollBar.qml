import QtQuick
import QtQuick.Templates as T
import Velmo

T.ScrollBar {
    id: root

    implicitWidth: 9
    implicitHeight: 9
    padding: 2
    minimumSize: Math.min(0.5, 24 / Math.max(1, vertical ? height : width))
    Ui.control: true

    contentItem: Rectangle {
        radius: 3
        color: root.pressed ? Theme.gold : root.Ui.hovered ? Theme.quiet : Theme.line
    }
}
