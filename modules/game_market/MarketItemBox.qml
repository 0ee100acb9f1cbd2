import QtQuick
import Velmo

// An item of the catalogue, with the pieces that the depot holds.
Rectangle {
    id: root
    objectName: "marketItemBox"

    property alias name: name.text
    property alias depot: depot.text

    implicitHeight: 34
    radius: Theme.small
    color: Ui.isOn ? Theme.raised : Ui.hovered ? Theme.panel : "transparent"
    border.color: Ui.isOn ? Theme.gold : "transparent"
    Ui.cursor: Qt.PointingHandCursor

    ItemView { objectName: "item"; x: 4; y: 3; width: 28; height: 28 }
    Label { id: name; x: 38; width: depot.x - x - Theme.gap; height: root.height; font.pixelSize: Theme.fontSmall }
    Label { id: depot; objectName: "depot"; x: root.width - width - Theme.gap; height: root.height; color: Theme.gold; font.pixelSize: Theme.fontSmall; font.weight: Font.DemiBold }
}
