import QtQuick
import QtQuick.Layouts
import Velmo

Panel {
    objectName: "rateRow"
    width: parent ? parent.width : 300
    implicitHeight: 36

    RowLayout {
        anchors.fill: parent
        anchors.margins: 4
        anchors.leftMargin: Theme.gap
        spacing: Theme.small
        Label { objectName: "name"; Layout.fillWidth: true; font.weight: Font.DemiBold; elide: Text.ElideRight }
        TextField { objectName: "value"; implicitWidth: 110; implicitHeight: 26 }
        AdmButton { objectName: "applyButton"; text: "Aplicar" }
    }
}
