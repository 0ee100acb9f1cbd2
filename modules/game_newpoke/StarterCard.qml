import QtQuick
import Velmo

Card {
    id: root

    width: 140
    height: 148
    border.color: Ui.hovered ? accent : Theme.faintLine
    Ui.cursor: Qt.PointingHandCursor

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gap
        width: 92
        height: width
        radius: width / 2
        color: Theme.alpha(root.accent, root.Ui.hovered ? 0.28 : 0.14)

        Portrait {
            objectName: "portrait"
            anchors.fill: parent
            anchors.margins: 12
        }
    }

    Heading {
        objectName: "name"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 103
    }

    Badge {
        objectName: "type"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 124
        color: root.accent
        textColor: Theme.well
    }
}
