import QtQuick
import Velmo

// While the player watches someone; the module places it over the bottom of the map.
Rectangle {
    id: root
    objectName: "tvBanner"

    // What shows of the map across, which the module sets.
    property int maxWidth: 460

    width: Math.min(row.implicitWidth + 2 * Theme.padding, maxWidth)
    height: 40
    radius: height / 2
    color: Theme.glass
    border.color: Theme.alpha(Theme.failure, 0.8)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.gap

        // The dot blinks in a place of its own, so that the text stays still.
        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: 10
            height: 10

            Rectangle {
                objectName: "dot"
                anchors.fill: parent
                radius: 5
                color: Theme.failure
            }
        }

        Label {
            objectName: "text"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, Math.min(implicitWidth, root.maxWidth - 2 * Theme.padding - 2 * Theme.gap - 10 - stop.width))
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
