import QtQuick
import Velmo

Floater {
    id: root

    // The chosen ball has run out.
    property bool warning: false

    width: 128
    height: 34
    plate: Ui.isOn ? "#14263f" : "#0c1828"
    border.color: Ui.isOn ? Theme.gold : "#6b5a1a"

    DragHandle {}

    Item {
        objectName: "row"
        anchors.fill: parent
        anchors.leftMargin: 12
        Ui.cursor: Qt.PointingHandCursor

        Rectangle {
            objectName: "dot"
            x: 2
            y: 8
            width: 6
            height: 6
            radius: 3
            color: root.Ui.isOn ? "#4fe07a" : "#3a5170"
        }

        Caption {
            objectName: "title"
            x: 12
            y: 4
            height: 14
            color: Theme.gold
            font.pixelSize: 9
            font.letterSpacing: 0
        }

        Badge {
            objectName: "state"
            x: parent.width - width - 4
            y: 4
            height: 14
            text: root.Ui.isOn ? "ON" : "OFF"
            textColor: root.Ui.isOn ? "white" : Theme.quiet
            color: root.Ui.isOn ? "#2e8b4f" : "#1a2a40"
        }

        Label {
            objectName: "info"
            x: 2
            y: 18
            width: parent.width - x - 3
            height: 14
            color: root.warning ? "#ff9a7a" : root.Ui.isOn ? "#c9d6e6" : Theme.hint
            font.pixelSize: Theme.fontTiny
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 7
        }
    }
}
