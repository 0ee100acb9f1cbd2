import QtQuick
import Velmo

Panel {
    id: root

    property bool pictured: false
    property bool golden: false

    objectName: "row"
    height: 44
    color: golden ? Qt.darker(Theme.gold, 4.2) : Theme.panel

    ItemView { objectName: "item"; x: 6; y: 6; width: 32; height: 32 }
    CreatureView { objectName: "creature"; x: 4; y: 4; width: 36; height: 36 }

    Column {
        x: root.pictured ? 46 : Theme.padding
        anchors.verticalCenter: parent.verticalCenter
        width: actions.x - x - Theme.small

        Label { objectName: "title"; width: parent.width; font.weight: Font.DemiBold }

        Label {
            objectName: "detail"
            width: parent.width
            visible: text !== ""
            font.pixelSize: Theme.fontSmall
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
        }
    }

    Row { id: actions; objectName: "actions"; x: root.width - width - Theme.gap; y: 10; spacing: Theme.small }
}
