import QtQuick
import Velmo

// Two arrows around a text. They are enabled by `page` (from 1) and `pages`; their clicks are the owner's.
Item {
    id: root

    property int page: 1
    property int pages: 1
    property alias text: label.text

    implicitWidth: Math.ceil(label.implicitWidth) + 2 * (height + Theme.gap)
    implicitHeight: 24

    IconButton {
        objectName: "prevPageButton"
        implicitWidth: root.height
        enabled: root.page > 1
        image: "/images/ui/left"
        text: "Anterior"
    }

    Label {
        id: label
        objectName: "pageLabel"
        anchors.fill: parent
        anchors.leftMargin: root.height
        anchors.rightMargin: root.height
        text: root.page + " / " + root.pages
        color: Theme.quiet
        font.pixelSize: Theme.fontSmall
        horizontalAlignment: Text.AlignHCenter
    }

    IconButton {
        objectName: "nextPageButton"
        anchors.right: parent.right
        implicitWidth: root.height
        enabled: root.page < root.pages
        image: "/images/ui/right"
        text: "Proxima"
    }
}
