import QtQuick
import Velmo

Card {
    id: root

    width: (parent.width - Theme.gap) / 2
    height: parent.cardHeight
    Ui.cursor: Qt.PointingHandCursor

    Rectangle { objectName: "cardStrip"; x: 6; width: root.width - 12; height: 3; color: root.enabled ? root.accent : Theme.idle }

    Well {
        id: box
        objectName: "cardIconBox"
        x: Theme.padding
        anchors.verticalCenter: parent.verticalCenter
        width: Math.round(root.width / 5)
        height: width
        border.color: root.Ui.isOn ? root.accent : Theme.faintLine

        Picture { objectName: "cardIcon"; anchors.fill: parent; anchors.margins: 12; opacity: root.enabled ? 1 : 0.33 }
    }

    Column {
        x: box.width + 2 * Theme.padding
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - x - Theme.gap
        spacing: root.height > 140 ? Theme.gap : 3

        Heading { objectName: "cardName"; color: root.enabled ? root.accent : Theme.dim }
        Paragraph { objectName: "cardDesc"; width: parent.width; font.pixelSize: Theme.fontSmall }
        Paragraph { objectName: "cardLines"; width: parent.width; color: Theme.quiet; font.pixelSize: Theme.fontSmall }
        Caption { objectName: "cardTag" }
    }
}
