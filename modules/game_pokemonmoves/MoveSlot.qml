import QtQuick
import Velmo

Picture {
    id: root

    // It looks disabled, but a click still gets its answer.
    property bool locked: false
    readonly property bool recharging: cooldown.percent < 100

    width: 36
    height: 36
    Ui.cursor: locked ? Qt.ArrowCursor : Qt.PointingHandCursor

    TintedPicture {
        objectName: "glyph"
        anchors.fill: parent
    }

    Rectangle {
        anchors.fill: parent
        radius: 5
        color: "black"
        opacity: root.locked ? 0.68 : root.recharging ? 0.58 : root.Ui.hovered ? 0 : 0.1
    }

    Item {
        id: cooldown
        objectName: "cooldown"

        property int percent: 100
        property alias text: seconds.text

        anchors.fill: parent
        visible: root.recharging

        Rectangle {
            width: parent.width
            height: Math.round(parent.height * (100 - cooldown.percent) / 100)
            radius: 5
            color: "#99000000"
        }

        OutlinedLabel {
            id: seconds
            anchors.centerIn: parent
            font.pixelSize: 13
        }
    }

    OutlinedLabel {
        objectName: "keyLabel"
        x: 2
        font.pixelSize: 9
    }

    OutlinedLabel {
        objectName: "lockLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        visible: root.locked
        color: Theme.alarm
        font.pixelSize: 9
    }

    Rectangle {
        objectName: "hoverRing"
        anchors.fill: parent
        anchors.margins: -1
        radius: 6
        visible: root.Ui.hovered && !root.locked
        color: "transparent"
        border.color: Theme.gold
        border.width: 2
    }
}
