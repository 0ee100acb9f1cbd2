import QtQuick
import Velmo

Well {
    width: 84
    height: 84

    ItemView {
        objectName: "item"
        x: 22
        y: 6
        width: 40
        height: 40
    }

    Label {
        objectName: "chance"
        y: 48
        width: parent.width
        color: Theme.gold
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
    }

    Caption {
        objectName: "count"
        y: 65
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
    }
}
