import QtQuick
import Velmo

// A framed item that the player can click and drag, unless it is virtual. See ItemWidget.
Rectangle {
    id: root

    readonly property alias itemView: view
    property alias itemId: view.itemId
    property alias count: view.count
    property alias showCount: view.showCount
    property alias virtual: view.virtual
    // Shown while the slot is empty.
    property alias image: placeholder.image
    // It is being dragged, or a drag is over it.
    property bool highlighted: false
    property color restingBorder: Theme.faintLine

    implicitWidth: 36
    implicitHeight: implicitWidth
    radius: Theme.small
    color: Theme.well
    border.color: highlighted || Ui.isOn ? Theme.gold : Ui.hovered && itemId ? Theme.hint : restingBorder

    Picture {
        id: placeholder
        anchors.fill: parent
        anchors.margins: Theme.gap
        visible: view.itemId === 0
        opacity: 0.4
    }

    ItemView {
        id: view
        anchors.fill: parent
        anchors.margins: root.width < 36 ? Theme.tiny : 3
        slot: root
    }
}
