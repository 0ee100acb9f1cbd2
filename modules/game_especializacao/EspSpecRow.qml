import QtQuick
import QtQuick.Layouts
import Velmo

// A specialisation that the player may pick to see its detail.
Card {
    objectName: "espSpecRow"
    implicitWidth: 240
    implicitHeight: 60

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        spacing: Theme.gap

        Picture { objectName: "icon"; implicitWidth: 32; implicitHeight: 32 }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.tiny

            Paragraph { objectName: "name"; Layout.fillWidth: true; font.weight: Font.DemiBold; maximumLineCount: 2; elide: Text.ElideRight }
            Label { objectName: "types"; Layout.fillWidth: true; color: Theme.quiet; font.pixelSize: Theme.fontSmall; elide: Text.ElideRight }
        }
    }
}
