import QtQuick
import QtQuick.Layouts
import Velmo

// A titled box of one tool, with a line on what it does.
Panel {
    id: root

    default property alias contents: body.data
    property alias title: heading.text
    property alias hint: note.text
    property alias image: icon.image

    implicitHeight: column.implicitHeight + 2 * Theme.padding

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.padding
        spacing: Theme.small

        RowLayout {
            spacing: Theme.gap
            Picture { id: icon; width: 18; height: 18 }
            Label { id: heading; font.weight: Font.DemiBold; color: Theme.gold }
        }
        Paragraph { id: note; Layout.fillWidth: true; color: Theme.quiet; font.pixelSize: Theme.fontSmall }
        Item { Layout.fillHeight: true }
        RowLayout { id: body; Layout.fillWidth: true; spacing: Theme.small }
    }
}
