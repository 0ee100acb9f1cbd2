import QtQuick
import Velmo

Rectangle {
    id: root

    property alias text: label.text
    property alias textColor: label.color
    property int iconId: 0

    implicitHeight: 18
    radius: Theme.small
    color: Ui.hovered ? Theme.raised : "transparent"

    Picture {
        x: Theme.small
        anchors.verticalCenter: parent.verticalCenter
        width: 12
        height: 12
        image: "/game_viplist/images/icon" + root.iconId
    }

    Label {
        id: label
        anchors.fill: parent
        leftPadding: 22
        font.weight: Font.Medium
    }
}
