import QtQuick
import Velmo

// The chosen category: its picture, with its name and text over it.
Panel {
    implicitHeight: 96
    clip: true

    Picture { id: picture; objectName: "bannerImage"; anchors.right: parent.right; anchors.top: parent.top; anchors.bottom: parent.bottom; anchors.margins: 1; width: Math.min(240, parent.width / 3); opacity: 0.8 }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        radius: parent.radius
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#ff0e1b2e" }
            GradientStop { position: 0.6; color: "#c00e1b2e" }
            GradientStop { position: 1; color: "#000e1b2e" }
        }
    }
    Heading { objectName: "bannerTitle"; x: Theme.padding; y: Theme.gap; width: picture.x - x - Theme.gap; font.pixelSize: Theme.fontHuge; color: Theme.gold }
    Paragraph { objectName: "bannerText"; x: Theme.padding; y: 40; width: picture.x - x - Theme.gap; height: parent.height - y - Theme.small; maximumLineCount: 3; elide: Text.ElideRight; font.pixelSize: Theme.fontSmall }
}
