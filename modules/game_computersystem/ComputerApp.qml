import QtQuick
import Velmo

// One service of the start view: its picture, and its caption below.
Rectangle {
    id: root

    implicitWidth: 172
    implicitHeight: 124
    radius: Theme.radius
    color: Ui.pressed ? Theme.panel : Ui.hovered ? Theme.hovered : Theme.raised
    border.color: Ui.hovered ? Theme.gold : Theme.line
    Ui.cursor: Qt.PointingHandCursor
    Ui.onClicked: {}

    Picture { objectName: "icon"; x: (root.width - width) / 2; y: 12; width: 56; height: 56 }
    Label {
        objectName: "textdesc"
        x: Theme.small
        y: 74
        width: root.width - 2 * Theme.small
        height: root.height - y - Theme.small
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.weight: Font.DemiBold
        lineHeight: 0.95
    }
}
