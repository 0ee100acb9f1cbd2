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
        objectName: root.half + "CreatureBox"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.large
        width: 112
        height: 112
        direction: root.direction
        animated: true
    }

    RowLayout {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }

        IconButton { objectName: root.half + "PrevButton"; implicitWidth: 24; text: tr("Previous"); image: "/images/ui/left" }

        Label {
            objectName: root.half + "Name"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            font.bold: true
        }

        IconButton { objectName: root.half + "NextButton"; implicitWidth: 24; text: tr("Next"); image: "/images/ui/right" }
    }
}
