import QtQuick
import Velmo

SwitchFloater {
    id: root

    // The chosen ball has run out.
    property bool warning: false

    width: 128
    height: 34

    DragHandle {}

    Item {
        objectName: "row"
        anchors.fill: parent
        anchors.leftMargin: 12
        Ui.cursor: Qt.PointingHandCursor

        SwitchLamp {
            objectName: "dot"
            x: 2
            y: 8
            lit: root.Ui.isOn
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

        SwitchBadge {
            objectName: "state"
            x: parent.width - width - 4
            y: 4
            height: 14
            lit: root.Ui.isOn
        }

        Label {
            objectName: "info"
            x: 2
            y: 18
            width: parent.width - x - 3
            height: 14
            color: root.warning ? Theme.warning : root.Ui.isOn ? "#c9d6e6" : Theme.hint
            font.pixelSize: Theme.fontTiny
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 7
        }
    }
}
