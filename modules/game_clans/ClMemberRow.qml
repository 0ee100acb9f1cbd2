import QtQuick
import Velmo

Panel {
    id: root

    property bool online: false
    // What the buttons leave for the four columns.
    readonly property int span: width - 250

    objectName: "member"
    height: 36

    Rectangle {
        x: 12
        y: 13
        width: 10
        height: 10
        radius: 5
        color: root.online ? Theme.success : Theme.hint
        Ui.tooltip: root.online ? "Online" : "Offline"
    }

    Row {
        x: 30

        Label {
            objectName: "name"
            width: root.span * 0.33
            height: 36
            color: root.online ? "white" : Theme.quiet
            font.weight: Font.DemiBold
        }

        Label { objectName: "rank"; width: root.span * 0.2; height: 36; color: Theme.gold }
        Label { objectName: "level"; width: root.span * 0.15; height: 36 }
        Label { objectName: "donated"; width: root.span * 0.32; height: 36; color: Theme.quiet }
    }

    Row { objectName: "actions"; x: root.width - width - 6; y: 6; spacing: Theme.small }
}
