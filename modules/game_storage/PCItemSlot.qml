import QtQuick
import Velmo

Rectangle {
    objectName: "itemSlot"

    property real key: 0
    property bool filled: false
    property bool dragged: false
    property alias itemId: item.itemId
    property alias count: count.text

    implicitWidth: 59
    implicitHeight: 64
    radius: Theme.radius
    color: !filled ? Theme.well : Ui.isOn || Ui.hovered ? Theme.raised : Theme.panel
    border.color: !filled ? "#16294a" : Ui.isOn || dragged ? Theme.gold : Theme.line

    ItemView { id: item; x: Math.round((parent.width - width) / 2); y: 7; width: 42; height: 42 }
    Label { id: count; y: 48; width: parent.width - 5; horizontalAlignment: Text.AlignRight; font.pixelSize: Theme.fontTiny; font.weight: Font.Bold }
}
