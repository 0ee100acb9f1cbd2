import QtQuick
import Velmo

// A row of a selectable list: a text, perhaps after a picture.
Card {
    property alias text: label.text
    property alias textColor: label.color
    property alias image: icon.image
    // Room at the right edge for what its user puts there.
    property int rightInset: 0

    implicitHeight: 26
    radius: Theme.small
    Ui.tooltip: label.truncated ? text : ""

    Picture {
        id: icon
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 14
        height: 14
    }

    Label {
        id: label
        anchors.fill: parent
        leftPadding: icon.hasImage ? 29 : Theme.gap
        rightPadding: Theme.gap + parent.rightInset
    }
}
