import QtQuick
import QtQuick.Layouts
import Velmo

RowLayout {
    objectName: "statRow"
    width: parent ? parent.width : 300
    spacing: Theme.small

    Label { objectName: "statName"; Layout.preferredWidth: 96; font.pixelSize: Theme.fontSmall; elide: Text.ElideRight }
    TextField { objectName: "iv"; Layout.fillWidth: true; Layout.preferredWidth: 10; implicitHeight: 24 }
    TextField { objectName: "ev"; Layout.fillWidth: true; Layout.preferredWidth: 10; implicitHeight: 24 }
    TextField { objectName: "bonus"; Layout.fillWidth: true; Layout.preferredWidth: 10; implicitHeight: 24 }
}
