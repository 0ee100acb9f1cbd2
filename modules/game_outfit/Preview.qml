import QtQuick
import QtQuick.Layouts
import Velmo

// One half of the window. Its widgets' ids begin with `half`.
Well {
    id: root

    property string half
    property alias text: caption.text
    // A `Direction`.
    property int direction: 2

    Layout.fillWidth: true
    implicitHeight: 170

    Caption {
        id: caption
        x: Theme.gap
        y: Theme.gap
    }

    CreatureView {
        id: creature
        objectName: root.half + "CreatureBox"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.large
        width: Math.min(112, root.width - 2 * Theme.small)
        height: width
        direction: root.direction
        animated: true
    }

    // A narrow half keeps its arrows beside the figure, so that the name has the whole width below.
    readonly property bool narrow: width < 150
    readonly property int arrowY: narrow ? creature.y + (creature.height - 24) / 2 : height - Theme.gap - 24

    IconButton {
        objectName: root.half + "PrevButton"
        x: Theme.gap
        y: root.arrowY
        implicitWidth: 24
        text: tr("Previous")
        image: "/images/ui/left"
    }

    Label {
        objectName: root.half + "Name"
        x: root.narrow ? Theme.small : Theme.gap + 24 + Theme.small
        width: parent.width - 2 * x
        y: parent.height - Theme.gap - 24
        height: 24
        horizontalAlignment: Text.AlignHCenter
        font.bold: true
    }

    IconButton {
        objectName: root.half + "NextButton"
        x: parent.width - Theme.gap - width
        y: root.arrowY
        implicitWidth: 24
        text: tr("Next")
        image: "/images/ui/right"
    }
}
