import QtQuick
import Velmo

// One profession slot of the header.
Panel {
    id: root

    // The ids of its widgets, which differ between the two halves.
    required property var ids
    property alias caption: captionLabel.text
    property alias name: nameLabel.text
    property alias level: levelLabel.text
    property alias exp: expLabel.text
    property alias desc: descLabel.text
    property alias image: icon.image
    property alias ratio: bar.ratio
    property color accent
    property bool active: false
    property bool locked: false

    width: (parent.width - Theme.gap) / 2
    height: 108

    AccentStrip { objectName: root.ids.accent; color: root.accent }

    Well {
        objectName: root.ids.box
        x: 12
        y: 10
        width: 44
        height: 44
        border.color: root.active ? root.accent : Theme.faintLine

        Picture { id: icon; objectName: root.ids.icon; x: 7; y: 7; width: 30; height: 30; opacity: root.active ? 1 : 0.27 }
    }

    Caption { id: captionLabel; x: 66; y: 13 }

    Heading {
        id: nameLabel
        objectName: root.ids.name
        x: 66
        y: 28
        width: button.x - x
        color: root.active ? root.accent : root.locked ? Theme.dim : Theme.muted
    }

    Button { id: button; objectName: root.ids.button; x: root.width - width - 10; y: 18; font.pixelSize: Theme.fontSmall }
    Caption { id: levelLabel; objectName: root.ids.level; x: 12; y: 60; color: Theme.text }
    Caption { id: expLabel; objectName: root.ids.exp; x: root.width - width - 10; y: 60 }
    ProgressBar { id: bar; objectName: root.ids.fill; x: 12; y: 76; width: root.width - 22; fillColor: root.accent }

    Label {
        id: descLabel
        objectName: root.ids.desc
        x: 12
        y: 88
        width: bar.width
        color: Theme.quiet
        font.pixelSize: Theme.fontSmall
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
    }
}
