import QtQuick
import Velmo

Rectangle {
    id: root

    property bool odd: true

    height: 26
    color: odd ? "#101f3e" : "#0c1828"

    DexMoveCell { objectName: "level"; x: 6; width: 24; color: Theme.gold }
    MoveIcon { objectName: "moveIcon"; x: 32; y: 4 }
    // The name takes what the right-hand columns leave.
    DexMoveCell { objectName: "name"; x: 56; width: type.x - x - 4 }
    Badge { id: type; objectName: "type"; x: root.width - 182; y: 5; width: 62 }
    DexMoveCell { objectName: "power"; x: root.width - 110; width: 38; horizontalAlignment: Text.AlignHCenter }
    DexMoveCell { objectName: "cooldown"; x: root.width - 64; width: 52; color: Theme.quiet; horizontalAlignment: Text.AlignHCenter }
}
