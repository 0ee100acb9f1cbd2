import QtQuick
import Velmo

Card {
    id: root
    height: 36

    Heading { objectName: "place"; x: 12; width: 48; height: 36; color: Theme.gold }
    Label { objectName: "name"; x: 60; width: root.width - 390; height: 36; font.weight: Font.DemiBold }
    Label { objectName: "points"; x: root.width - 320; width: 110; height: 36; color: Theme.gold }
    Label { objectName: "castles"; x: root.width - 204; width: 96; height: 36; color: Theme.quiet }
    Label { objectName: "members"; x: root.width - 102; width: 96; height: 36; color: Theme.quiet }
}
