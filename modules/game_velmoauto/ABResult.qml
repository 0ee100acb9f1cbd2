import QtQuick
import Velmo

Card {
    property alias text: name.text

    width: 72
    height: 72
    border.color: Ui.isOn ? Theme.success : "#1d3557"
    Ui.cursor: Ui.isOn ? Qt.ArrowCursor : Qt.PointingHandCursor

    CreatureView { objectName: "creature"; x: 12; y: 4; width: 48; height: 48 }

    Label {
        id: name
        x: 3
        y: 54
        width: parent.width - 6
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.fontTiny
    }
}
