import QtQuick
import Velmo

// Says that its parent has nothing to show.
Paragraph {
    anchors.fill: parent
    anchors.margins: Theme.gap
    color: Theme.hint
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
