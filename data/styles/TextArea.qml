import QtQuick
import Velmo

// A field of several lines.
Well {
    id: root

    property alias text: edit.text
    property alias readOnly: edit.readOnly
    property alias cursorPosition: edit.cursorPosition
    property alias placeholderText: placeholder.text
    property int maximumLength: 32767

    signal textEdited

    implicitWidth: 240
    implicitHeight: 96
    border.color: edit.activeFocus && !readOnly ? Theme.alpha(Theme.gold, 0.7) : Theme.line
    Ui.focusProxy: edit

    ScrollArea {
        id: area
        anchors.fill: parent
        anchors.margins: Theme.gap

        TextEdit {
            id: edit
            width: parent.width
            height: Math.max(implicitHeight, area.height)
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            activeFocusOnTab: true
            color: Theme.text
            selectionColor: Theme.line
            font.family: Theme.font
            font.pixelSize: Theme.fontNormal
            Ui.control: true
            Ui.focusable: true
            Ui.takesKeys: true
            Ui.cursor: Qt.IBeamCursor

            onCursorRectangleChanged: if (activeFocus) area.reveal(cursorRectangle)
            onTextChanged: {
                if (length > root.maximumLength && !readOnly)
                    remove(root.maximumLength, length)
                else if (activeFocus)
                    root.textEdited()
            }
        }
    }

    Label {
        id: placeholder
        x: Theme.gap
        y: Theme.gap
        color: Theme.hint
        visible: edit.length === 0
    }
}
