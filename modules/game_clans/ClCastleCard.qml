import QtQuick
import Velmo

Panel {
    id: root

    property bool ours: false
    property bool inWar: false
    readonly property color accent: inWar ? Theme.failure : ours ? Theme.gold : Theme.hint

    height: 126
    border.color: ours ? Theme.gold : Theme.faintLine

    TintedPicture { x: 10; y: 10; width: 36; height: 36; image: "/game_clans/images/castle"; color: root.accent }
    Heading { objectName: "name"; x: 56; y: 10; width: root.width - 64 }
    Label { objectName: "owner"; x: 56; y: 30; width: root.width - 64; color: Theme.quiet; font.pixelSize: Theme.fontSmall }

    Column {
        x: 10
        y: 54
        width: root.width - 20
        spacing: 5

        Label {
            objectName: "status"
            width: parent.width
            color: root.inWar ? Theme.failure : root.ours ? Theme.success : Theme.quiet
            font.pixelSize: Theme.fontSmall
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
        }

        ProgressBar { objectName: "emperium"; width: parent.width; fillColor: Theme.failure }
    }

    Row {
        x: 10
        y: root.height - height - Theme.gap
        spacing: Theme.small
        visible: root.ours

        ClButton { objectName: "gotoButton" }
        ClButton { objectName: "chestButton"; text: "Abrir bau" }
        ClButton { objectName: "guardButton"; text: "Guardioes" }
    }
}
