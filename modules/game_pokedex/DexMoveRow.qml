import QtQuick
import Velmo

Rectangle {
    id: root

    property bool odd: true

    height: 26
    color: odd ? "#101f3e" : "#0c1828"

    DexMoveCell { objectName: "level"; x: 6; width: 24; color: Theme.gold }
    MoveIcon { objectName: "moveIcon"; x: 32; y: 4 }
    DexMoveCell { objectName: "name"; x: 56; width: 122 }
    Badge { objectName: "type"; x: 182; y: 5; width: 62 }
    DexMoveCell { objectName: "power"; x: 254; width: 38; horizontalAlignment: Text.AlignHCenter }
    DexMoveCell { objectName: "cooldown"; x: 300; width: 52; color: Theme.quiet; horizontalAlignment: Text.AlignHCenter }
}
