import QtQuick
import QtQuick.Layouts
import Velmo

// A balance other than gold, with what the bag holds of it.
Panel {
    property color accent: Theme.gold

    Layout.fillWidth: true
    implicitHeight: 46
    Ui.tooltip: ""

    AccentStrip { color: parent.accent }
    Picture { objectName: "icon"; x: 12; anchors.verticalCenter: parent.verticalCenter; width: 26; height: 26 }
    Caption { objectName: "name"; x: 46; y: 6; width: parent.width - x - Theme.gap }
    Label {
        objectName: "value"
        x: 46
        y: 20
        width: parent.width - x - Theme.gap
        height: 20
        font.weight: Font.DemiBold
    }
}
