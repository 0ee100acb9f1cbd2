import QtQuick
import Velmo

// A Pokémon or an item of the PC that can be listed; the picked one has a yellow border.
Rectangle {
    property bool picked: false

    width: parent ? parent.width : 280
    height: 46
    radius: Theme.radius
    color: Ui.hovered ? Theme.raised : Theme.panel
    border.color: picked ? "#f2c400" : "#1d3557"
    border.width: picked ? 2 : 1
    Ui.cursor: Qt.PointingHandCursor
    Ui.onClicked: {}

    PhoneGoods { x: 5; anchors.verticalCenter: parent.verticalCenter }
    Label {
        objectName: "name"
        x: 48
        y: 6
        width: parent.width - x - Theme.gap
        font.weight: Font.DemiBold
        elide: Text.ElideRight
    }
    Label {
        objectName: "info"
        x: 48
        y: 25
        width: parent.width - x - Theme.gap
        color: Theme.quiet
        font.pixelSize: Theme.fontSmall
        elide: Text.ElideRight
    }
}
