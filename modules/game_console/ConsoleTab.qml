import QtQuick
import Velmo

// It blinks at each line that comes while another tab is selected, and then stays lit.
Tab {
    id: root

    property int unread: 0
    property int blinks: 0

    width: Math.min(implicitWidth, 150)
    implicitHeight: 26
    padding: 9
    font.pixelSize: Theme.fontSmall
    textColor: Ui.isOn ? "white" : unread > 0 && blinks % 2 === 0 ? Theme.gold : Theme.quiet
    onUnreadChanged: blinks = unread > 0 ? 4 : 0

    Timer {
        interval: 400
        repeat: true
        running: root.blinks > 0
        onTriggered: --root.blinks
    }
}
