import QtQuick
import Velmo

// The chosen category: its picture, with its name and text over it.
Panel {
    implicitHeight: 96
    clip: true

    Picture { objectName: "bannerImage"; anchors.fill: parent; anchors.margins: 1; fillMode: Image.PreserveAspectCrop; opacity: 0.55 }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        radius: parent.radius
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#e00e1b2e" }
            GradientStop { position: 0.7; color: "#200e1b2e" }
        }
    }
    Heading { objectName: "bannerTitle"; x: Theme.padding; y: Theme.gap; width: parent.width - 2 * Theme.padding; font.pixelSize: Theme.fontHuge; color: Theme.gold }
    Paragraph { objectName: "bannerText"; x: Theme.padding; y: 40; width: parent.width * 0.7; height: parent.height - y - Theme.small; maximumLineCount: 3; elide: Text.ElideRight; font.pixelSize: Theme.fontSmall }
}
