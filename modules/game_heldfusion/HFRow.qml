import QtQuick
import Velmo

Panel {
    id: root
    objectName: "heldRow"

    property bool atTop: false

    implicitHeight: 58
    border.color: atTop ? Theme.gold : Theme.faintLine

    ItemView { objectName: "fromItem"; x: 6; y: 9; width: 40; height: 40 }
    Label { objectName: "fromName"; x: 52; y: 8; width: arrow.x - x - Theme.gap; font.weight: Font.DemiBold; elide: Text.ElideRight }
    Label { objectName: "fromCount"; x: 52; y: 31; width: arrow.x - x - Theme.gap; color: Theme.quiet; font.pixelSize: Theme.fontSmall }

    Picture { id: arrow; objectName: "arrow"; x: Math.round(root.width * 0.36); y: 17; width: 24; height: 24; image: "/modules/game_heldfusion/images/arrow" }

    ItemView { id: toItem; objectName: "toItem"; x: arrow.x + 30; y: 9; width: 40; height: 40; visible: !root.atTop }
    Label {
        objectName: "toName"
        x: root.atTop ? arrow.x : toItem.x + 46
        y: root.atTop ? 19 : 8
        width: fuseOne.x - x - Theme.gap
        color: root.atTop ? Theme.gold : Theme.text
        font.weight: Font.DemiBold
        elide: Text.ElideRight
    }
    Label { objectName: "cost"; x: toItem.x + 46; y: 31; width: fuseOne.x - x - Theme.gap; font.pixelSize: Theme.fontSmall; elide: Text.ElideRight }

    Button { id: fuseOne; objectName: "fuseOne"; x: fuseAll.x - width - 4; y: 17; width: 62; height: 24; primary: true; text: "Fundir"; font.pixelSize: Theme.fontSmall }
    Button { id: fuseAll; objectName: "fuseAll"; x: root.width - width - 6; y: 17; width: 56; height: 24; text: "Todos"; font.pixelSize: Theme.fontSmall }
}
