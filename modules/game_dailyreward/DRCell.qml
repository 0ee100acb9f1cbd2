import QtQuick
import Velmo

// One reward of a day, shaded once it is taken or while it is locked.
Panel {
    id: root

    property bool today: false
    property bool premium: false

    height: 120
    color: premium ? "#1a1a10" : Theme.panel
    border.color: today ? Theme.gold : premium ? "#3d3516" : Theme.faintLine
    border.width: today ? 2 : 1

    ItemView { objectName: "item"; x: (root.width - width) / 2; y: 10; width: 40; height: 40 }
    Label { objectName: "amount"; x: 4; y: 56; width: root.width - 8; horizontalAlignment: Text.AlignHCenter; font.weight: Font.DemiBold; color: "white" }
    Paragraph { objectName: "name"; x: 4; y: 76; width: root.width - 8; height: 38; horizontalAlignment: Text.AlignHCenter; color: Theme.quiet; font.pixelSize: Theme.fontTiny; maximumLineCount: 2; elide: Text.ElideRight }
    Rectangle { objectName: "shade"; anchors.fill: parent; anchors.margins: 1; radius: root.radius; color: "#a008111f"; visible: false }
    Picture { objectName: "lock"; anchors.centerIn: parent; width: 28; height: 28; image: "/modules/game_dailyreward/images/lock"; visible: false }
    Picture { objectName: "check"; anchors.centerIn: parent; width: 32; height: 32; image: "/modules/game_dailyreward/images/check"; visible: false }
}
