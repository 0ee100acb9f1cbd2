import QtQuick
import Velmo

// The species whose options are being chosen.
Item {
    implicitWidth: 320
    implicitHeight: 120

    Well { id: frame; x: (parent.width - width) / 2; width: 96; height: 96; radius: Theme.radius }
    Portrait { objectName: "portrait"; anchors.fill: frame; anchors.margins: 6 }
    Heading {
        objectName: "name"
        y: 98
        width: parent.width
        height: 22
        horizontalAlignment: Text.AlignHCenter
    }
}
