import QtQuick
import Velmo

// Holds `Tab`s, and scrolls sideways when they do not fit.
Item {
    default property alias tabs: row.data

    implicitWidth: row.implicitWidth
    implicitHeight: 30
    Ui.content: row

    Separator {
        anchors.bottom: parent.bottom
        width: parent.width
    }

    Flickable {
        anchors.fill: parent
        contentWidth: row.width
        interactive: false
        clip: contentWidth > width

        Row {
            id: row
        }
    }
}
