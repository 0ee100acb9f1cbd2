import QtQuick
import Velmo

Rectangle {
    id: root

    property string text
    property string image
    property alias font: label.font
    // The action that the window is there for, and one that destroys something.
    property bool primary: false
    property bool danger: false
    // Only the picture shows, where room is short; the text is still the button's name.
    property bool iconOnly: false
    property color textColor: primary && enabled ? Theme.ink : Ui.isOn ? Theme.gold : Theme.text
    property int padding: Theme.padding
    readonly property color base: !enabled ? Theme.panel : primary ? Theme.gold : danger ? "#8f2b33" : Theme.raised

    implicitWidth: (label.visible ? Math.ceil(label.implicitWidth) : 0) + (icon.visible ? icon.width + contents.spacing : 0) + 2 * padding
    implicitHeight: Theme.controlHeight
    radius: Theme.radius - 1
    color: Ui.pressed ? Qt.darker(base, 1.2) : Ui.hovered && enabled ? Qt.lighter(base, primary ? 1.15 : 1.3) : base
    border.color: Ui.isOn ? Theme.gold : !enabled ? Theme.faintLine : Qt.lighter(base, 1.4)
    Ui.cursor: Qt.PointingHandCursor
    Ui.onClicked: {}

    Row {
        id: contents
        anchors.centerIn: parent
        spacing: root.text && label.visible ? 6 : 0
        opacity: root.enabled ? 1 : 0.45

        Picture {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(16, root.height - 8)
            height: width
            image: root.image
            visible: hasImage
        }

        Label {
            id: label
            width: Math.min(Math.ceil(implicitWidth), root.width - 6 - (icon.visible ? icon.width + contents.spacing : 0))
            height: root.height
            text: root.text
            visible: !(root.iconOnly && icon.visible)
            color: root.textColor
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
