import QtQuick
import Velmo

// While the player watches someone; the module places it over the bottom of the map.
Rectangle {
    id: root
    objectName: "tvBanner"

    width: Math.min(row.implicitWidth + 2 * Theme.padding, 460)
    height: 40
    radius: height / 2
    color: Theme.glass
    border.color: Theme.alpha(Theme.failure, 0.8)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.gap

        Rectangle {
            objectName: "dot"
            anchors.verticalCenter: parent.verticalCenter
            width: 10
            height: 10
            radius: 5
            color: Theme.failure
        }

        Label {
            objectName: "text"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 460 - 2 * Theme.padding - 3 * Theme.gap - 10 - stop.width)
            elide: Text.ElideRight
            font.weight: Font.DemiBold
        }

        Button {
            id: stop
            objectName: "stop"
            anchors.verticalCenter: parent.verticalCenter
            height: 26
            danger: true
            text: "Parar"
            image: "/modules/game_tv/images/stop"
            font.pixelSize: Theme.fontSmall
            Ui.tooltip: "Parar de assistir (Esc)"
        }
    }
}
