import QtQuick
import Velmo

// The switch of the whole feature: red while it is on, to turn it off, and green while it is off.
Rectangle {
    id: root

    property string text
    property bool live: false
    readonly property color base: live ? Qt.darker(Theme.failure, 1.6) : Qt.darker(Theme.success, 1.7)

    implicitWidth: Math.max(104, Math.ceil(label.implicitWidth) + 2 * Theme.padding)
    implicitHeight: Theme.controlHeight + 4
    radius: Theme.radius - 1
    color: Ui.pressed ? Qt.darker(base, 1.2) : Ui.hovered ? Qt.lighter(base, 1.25) : base
    border.color: Qt.lighter(base, 1.4)
    Ui.cursor: Qt.PointingHandCursor
    Ui.onClicked: {}

    Label {
        id: label
        anchors.centerIn: parent
        text: root.text
        font.weight: Font.Bold
    }
}
