import QtQuick
import Velmo

TextRow {
    id: root

    property bool completed: false

    implicitHeight: 32
    rightInset: badge.width + Theme.gap
    image: completed ? "/game_questlog/images/done" : "/game_questlog/images/open"
    textColor: completed ? Theme.quiet : Theme.text

    Badge {
        id: badge
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        text: root.completed ? tr("Completed") : tr("In progress")
        textColor: root.completed ? Theme.success : Theme.gold
        color: Theme.alpha(textColor, 0.15)
    }
}
