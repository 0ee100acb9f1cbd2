import QtQuick
import Velmo

// A bar of filter buttons that wraps in the phone's width; on a short screen it keeps to one line, which scrolls
// sideways, so that the list below keeps the room. The buttons go into the Flow named `flowName`.
Flickable {
    id: bar

    property string flowName
    property bool compact: false

    implicitHeight: flow.height
    // Unset (-1) where the bar wraps: the Flickable's own width.
    contentWidth: compact ? flow.implicitWidth : -1
    interactive: false
    clip: compact
    Ui.solid: true

    Flow {
        id: flow
        objectName: bar.flowName
        width: bar.compact ? 2000 : bar.width
        spacing: Theme.small
    }
}
