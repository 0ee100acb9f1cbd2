import QtQuick
import Velmo

// A kind of description and its text.
Item {
    property alias kind: kind.text
    property alias text: text.text

    width: parent.width
    height: Math.max(kind.implicitHeight, text.implicitHeight)

    Label { id: kind; width: 150; color: Theme.quiet; font.weight: Font.DemiBold }
    Paragraph { id: text; x: 158; width: parent.width - x }
}
