import QtQuick
import Velmo

Panel {
    id: root
    objectName: "teamRow"

    implicitHeight: 62

    Portrait { objectName: "portrait"; x: 3; y: 7 }
    Label { id: name; objectName: "name"; x: 54; y: 5; width: Math.min(implicitWidth, root.width - x - 20); font.weight: Font.DemiBold }
    GenderMark { objectName: "gender"; x: name.x + name.width + Theme.small; y: 7 }
    Label { objectName: "sub"; x: 54; y: 21; width: root.width - x - 2; color: Theme.quiet; font.pixelSize: Theme.fontTiny }
    StarRow { objectName: "stars"; x: 54; y: 41 }
    Button { objectName: "actionButton"; x: root.width - width - 5; y: 36; width: 60; height: 22; font.pixelSize: Theme.fontSmall }
}
