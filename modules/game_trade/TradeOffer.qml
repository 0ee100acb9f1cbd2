import QtQuick
import Velmo

// One player's offer.
Well {
    id: root

    // "my" or "their", with which the ids of its parts begin.
    property string side
    property alias title: title.text
    property alias emptyText: list.emptyText
    property bool ready: false
    property bool confirmed: false
    property bool changed: false

    Caption { id: title; objectName: root.side + "Title"; x: Theme.gap; width: status.x - x - Theme.tiny; height: 30 }
    Badge {
        id: status
        objectName: root.side + "Status"
        x: root.width - width - 6
        y: 7
        text: root.confirmed ? "Confirmado" : root.ready ? "Pronto" : "Montando"
        color: root.confirmed ? Theme.success : root.ready ? Theme.gold : Theme.line
        textColor: root.confirmed || root.ready ? Theme.ink : Theme.text
    }
    List {
        id: list
        objectName: root.side + "List"
        anchors.fill: parent
        anchors.margins: Theme.small
        anchors.topMargin: 30
        anchors.bottomMargin: 24
        row: TradeRow { border.color: root.changed ? "#8a6d00" : Theme.faintLine }
    }
    Label { objectName: root.side + "Count"; x: Theme.gap; y: root.height - height; height: 24; color: Theme.quiet; font.pixelSize: Theme.fontSmall }
}
