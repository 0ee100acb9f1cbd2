import QtQuick
import Velmo

// One form to change into: its picture and name, and for Rotom its two types.
Rectangle {
    id: root

    implicitWidth: 172
    implicitHeight: types.visible ? 132 : 104
    radius: Theme.radius
    color: Ui.pressed ? Theme.panel : Ui.hovered ? Theme.hovered : Theme.raised
    border.color: Ui.hovered ? Theme.gold : Theme.line
    Ui.cursor: Qt.PointingHandCursor
    Ui.onClicked: {}

    Picture { objectName: "icon"; x: (root.width - width) / 2; y: 10; width: 56; height: 56 }
    Label {
        objectName: "name"
        x: Theme.small
        y: 70
        width: root.width - 2 * Theme.small
        horizontalAlignment: Text.AlignHCenter
        font.weight: Font.DemiBold
    }
    Row {
        id: types
        objectName: "types"
        x: (root.width - width) / 2
        y: 96
        spacing: Theme.small

        Picture { objectName: "firstType"; width: 24; height: 24 }
        Picture { objectName: "secondType"; width: 24; height: 24 }
    }
}
