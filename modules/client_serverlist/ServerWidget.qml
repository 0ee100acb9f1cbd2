import QtQuick
import QtQuick.Layouts
import Velmo

Card {
    implicitHeight: 36

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.padding
        anchors.rightMargin: Theme.small
        spacing: Theme.gap

        Label { objectName: "details"; Layout.fillWidth: true }
        Badge { objectName: "protocol" }
        IconButton { objectName: "remove"; flat: true; iconSize: 12; text: tr("Remove"); image: "/images/ui/close" }
    }
}
