import QtQuick
import QtQuick.Layouts
import Velmo

// A field and its button; see `Controls::bindForm`.
RowLayout {
    id: root

    required property string name
    property alias hint: field.placeholderText
    property alias action: button.text

    objectName: name + "Form"
    spacing: 6

    TextField { id: field; objectName: root.name + "Edit"; Layout.fillWidth: true }
    Button { id: button; objectName: root.name + "Button"; primary: true }
}
