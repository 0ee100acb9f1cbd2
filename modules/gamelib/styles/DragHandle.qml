import QtQuick
import Velmo

// Moves its parent.
Item {
    id: root
    objectName: "handle"

    width: 12
    height: parent.height
    Ui.moves: parent
    Ui.cursor: Qt.SizeAllCursor
    Ui.tooltip: "Arraste para mudar de lugar"
    // A click on it is not one on its parent.
    Ui.onClicked: {}

    Grid {
        anchors.centerIn: parent
        columns: root.width > root.height ? 3 : 2
        spacing: 2

        Repeater {
            model: 6

            Rectangle {
                width: 2
                height: 2
                color: root.Ui.hovered ? Theme.gold : Theme.hint
            }
        }
    }
}
