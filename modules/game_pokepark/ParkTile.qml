import QtQuick
import Velmo

// A species for sale in the grid: the tile, and on it the species' button.
Well {
    implicitWidth: 76
    implicitHeight: 80
    radius: Theme.radius

    Rectangle {
        objectName: "button"
        anchors.fill: parent
        anchors.margins: 2
        radius: Theme.radius - 1
        color: Ui.pressed ? Theme.panel : Ui.hovered ? Theme.hovered : "transparent"
        border.color: Ui.hovered ? Theme.gold : "transparent"
        Ui.cursor: Qt.PointingHandCursor
        Ui.onClicked: {}

        Portrait { objectName: "portrait"; x: (parent.width - width) / 2; y: 4; width: 52; height: 52 }
        Label {
            objectName: "name"
            x: 2
            y: 58
            width: parent.width - 4
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontSmall
            elide: Text.ElideRight
        }
    }
}
