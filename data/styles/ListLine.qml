import QtQuick
import Velmo

// A row of a selectable `List` that is one line of text.
Rectangle {
    id: root

    property alias text: label.text
    property alias textColor: label.color

    height: 26
    radius: Theme.small
    color: Ui.isOn ? Theme.raised : Ui.hovered ? Theme.panel : "transparent"
    border.color: Ui.isOn ? Theme.alpha(Theme.gold, 0.7) : "transparent"
    Ui.solid: true

    Label {
        id: label
        anchors.fill: parent
        leftPadding: Theme.gap
        rightPadding: Theme.gap
    }
}
