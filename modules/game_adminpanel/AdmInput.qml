import QtQuick
import QtQuick.Layouts
import Velmo

// A field with its caption above it; `fieldId` is the field's own id.
ColumnLayout {
    property alias caption: title.text
    property alias fieldId: input.objectName
    property alias placeholder: input.placeholderText
    spacing: 2

    Caption { id: title }
    TextField { id: input; Layout.fillWidth: true; implicitWidth: 60 }
}
