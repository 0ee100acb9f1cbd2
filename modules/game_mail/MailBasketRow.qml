import QtQuick
import Velmo

// A line of the parcel.
Panel {
    id: root
    objectName: "basketRow"

    implicitHeight: 40

    Portrait { id: portrait; objectName: "portrait"; x: 3; y: 3; width: 34; height: 34 }
    ItemView { objectName: "item"; anchors.fill: portrait; anchors.margins: 3 }
    Label { objectName: "name"; x: 42; y: 0; height: root.height; width: remove.x - x - 4; font.weight: Font.DemiBold }
    IconButton { id: remove; objectName: "removeButton"; x: root.width - width - 6; anchors.verticalCenter: parent.verticalCenter; implicitWidth: 22; iconSize: 10; flat: true; image: "/images/ui/close"; text: "Tirar da encomenda" }
}
