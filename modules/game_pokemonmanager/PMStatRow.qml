import QtQuick
import Velmo

Item {
    id: root

    property int number: 0
    property color statColor
    property bool pending: false
    readonly property int cell: Math.floor((stat.width - 112) / 6)

    width: parent.width
    height: 43

    PMCard {
        id: stat
        objectName: "statRow" + root.number
        width: root.width - 276
        height: root.height
        accent: root.statColor
        border.color: root.pending ? "#6b5a1a" : Theme.faintLine

        Rectangle {
            objectName: "statBadge"
            x: 12
            y: 9
            width: 58
            height: 25
            radius: Theme.small
            color: Theme.alpha(root.statColor, root.pending ? 0.27 : 0.18)
            border.color: Theme.alpha(root.statColor, 0.5)

            PMCell { objectName: "statName"; anchors.fill: parent; color: root.statColor }
        }

        Row {
            x: 78
            y: 4

            PMCell { objectName: "statBase"; width: root.cell; height: 22 }
            PMCell { objectName: "statIV"; width: root.cell; height: 22 }
            PMCell { objectName: "statEV"; width: root.cell; height: 22 }
            PMCell { objectName: "statVitamin"; width: root.cell; height: 22 }
            PMCell { objectName: "statBonus"; width: root.cell; height: 22 }
            PMCell { objectName: "statValue"; width: root.cell; height: 22; font.pixelSize: Theme.fontLarge }
            PMText { objectName: "statDelta"; height: 22 }
        }

        Rectangle {
            id: track

            // Base, IVs, EVs, vitamins and the pending change.
            property var shares: [0, 0, 0, 0, 0]

            objectName: "statCompTrack"
            x: 82
            y: 29
            width: parent.width - x - 12
            height: 7
            color: Theme.well

            Row {
                Rectangle { objectName: "segBase"; width: Math.floor(track.width * track.shares[0]); height: 7; color: root.statColor }
                Rectangle { objectName: "segIV"; width: Math.floor(track.width * track.shares[1]); height: 7; color: Theme.text }
                Rectangle { objectName: "segEV"; width: Math.floor(track.width * track.shares[2]); height: 7; color: "#3a6ea5" }
                Rectangle { objectName: "segVit"; width: Math.floor(track.width * track.shares[3]); height: 7; color: "#2fa88c" }
                Rectangle { objectName: "segPending"; width: Math.floor(track.width * track.shares[4]); height: 7; color: Theme.gold }
            }
        }
    }

    Rectangle {
        objectName: "evRow" + root.number
        x: root.width - width
        width: 270
        height: root.height
        radius: Theme.radius
        color: stat.color
        border.color: stat.border.color

        PMText { objectName: "evCurrent"; x: 12; y: 8 }
        PMText { objectName: "basePending" + root.number; x: 136 - width; y: 8 }
        PMBar { objectName: "evBarTrack"; x: 12; y: 29; width: 124; height: 7 }
        PMButton { objectName: "baseMinus" + root.number; x: 146; y: 8; width: 36; height: 27; text: "-1" }
        PMButton { objectName: "basePlus1" + root.number; x: 186; y: 8; width: 36; height: 27; text: "+1" }
        PMButton { objectName: "basePlus10" + root.number; x: 226; y: 8; width: 36; height: 27; text: "+10" }
    }
}
