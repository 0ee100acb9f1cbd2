import QtQuick
import Velmo

Card {
    id: root

    property alias text: label.text
    property alias image: icon.image
    property bool checked: false
    property color owner

    height: 36
    Ui.isOn: checked
    Ui.cursor: Qt.PointingHandCursor

    AccentStrip { color: root.checked ? Theme.gold : root.owner }
    Picture { id: icon; x: 11; y: 9; width: 18; height: 18 }

    Label {
        id: label
        x: 36
        width: root.width - 40
        height: root.height
        color: root.checked ? Theme.gold : Theme.text
        font.pixelSize: Theme.fontSmall
        font.weight: Font.DemiBold
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
    }
}
