import QtQuick
import Velmo

Card {
    id: root

    // In the order of picking; 0 when it is not picked.
    property int place: 0
    property bool alive: true

    objectName: "fighter"
    width: 110
    height: 136
    Ui.cursor: Qt.PointingHandCursor

    CreatureView {
        objectName: "creature"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height / 16
        width: name.y - 2 * y
        height: width
        opacity: root.alive ? 1 : 0.35
    }

    RkLine { id: name; objectName: "name"; y: root.height * 0.92 - 26; font.weight: Font.DemiBold }

    RkLine {
        objectName: "level"
        y: name.y + 15
        color: root.alive ? Theme.quiet : Theme.failure
        font.pixelSize: Theme.fontSmall
    }

    Badge {
        objectName: "pickNumber"
        x: 6
        y: 6
        width: 20
        height: 20
        visible: root.place > 0
        text: root.place
        color: Theme.gold
        textColor: Theme.ink
    }
}
