import QtQuick
import Velmo

// One offer. A warned one is tinted, and a picked one framed in gold.
Rectangle {
    id: root
    objectName: "offerRow"

    property var cells: ["", "", "", "", ""]
    property bool warned: false
    // The share of the width of each column; the headers use the same.
    readonly property var widths: [0.24, 0.12, 0.18, 0.16, 0.30]

    implicitHeight: 24
    radius: Theme.tiny
    color: Ui.isOn ? Theme.raised : Ui.hovered ? Theme.panel : "transparent"
    border.color: Ui.isOn ? Theme.gold : "transparent"
    Ui.cursor: Qt.PointingHandCursor

    Row {
        anchors.fill: parent

        Repeater {
            model: 5

            OfferCell {
                required property int index

                width: root.width * root.widths[index]
                height: root.height
                text: root.cells[index] ?? ""
                warned: root.warned
            }
        }
    }
}
