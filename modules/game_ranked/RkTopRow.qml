import QtQuick
import Velmo

Card {
    height: 34

    Label { objectName: "place"; x: 12; width: 44; height: 34; color: Theme.gold; font.weight: Font.Bold }
    Picture { objectName: "emblem"; x: 56; y: 4; width: 26; height: 26 }
    Label { objectName: "name"; x: 92; width: points.x - x; height: 34; font.weight: Font.DemiBold }
    Label { id: points; objectName: "points"; x: parent.width - 220; width: 90; height: 34; font.weight: Font.Bold }
    Label { objectName: "record"; x: parent.width - 122; width: 116; height: 34; color: Theme.quiet }
}
