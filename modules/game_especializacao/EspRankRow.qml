import QtQuick
import QtQuick.Layouts
import Velmo

// A row of the table of ranks.
Rectangle {
    objectName: "espRankRow"
    implicitWidth: 200
    implicitHeight: 58
    radius: Theme.small
    color: Ui.isOn ? Theme.raised : "transparent"

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        anchors.topMargin: Theme.small
        anchors.bottomMargin: Theme.small
        spacing: 0

        Label { objectName: "rank"; Layout.fillWidth: true; font.weight: Font.DemiBold; elide: Text.ElideRight }
        Label { objectName: "bonus"; Layout.fillWidth: true; font.pixelSize: Theme.fontSmall; elide: Text.ElideRight }
        Label { objectName: "cost"; Layout.fillWidth: true; color: Theme.gold; font.pixelSize: Theme.fontSmall; elide: Text.ElideRight }
    }
}
