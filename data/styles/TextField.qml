import QtQuick
import QtQuick.Templates as T
import Velmo

T.TextField {
    id: root

    // A picture at its left edge.
    property string image

    implicitWidth: 160
    implicitHeight: Theme.controlHeight
    leftPadding: image ? 28 : Theme.gap
    rightPadding: Theme.gap
    verticalAlignment: TextInput.AlignVCenter
    color: enabled ? Theme.text : Theme.hint
    selectionColor: Theme.line
    selectedTextColor: "white"
    font.family: Theme.font
    font.pixelSize: Theme.fontNormal
    Ui.control: true
    Ui.focusable: true
    Ui.takesKeys: true
    Ui.cursor: Qt.IBeamCursor

    background: Rectangle {
        radius: Theme.radius - 1
        color: Theme.well
        border.color: root.activeFocus ? Theme.alpha(Theme.gold, 0.7) : Theme.line

        Picture {
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: 13
            height: 13
            image: root.image
        }

        Label {
            anchors.fill: parent
            leftPadding: root.leftPadding
            rightPadding: root.rightPadding
            text: root.placeholderText
            font: root.font
            horizontalAlignment: root.horizontalAlignment
            color: Theme.hint
            visible: root.length === 0 && root.preeditText === ""
        }
    }
}
