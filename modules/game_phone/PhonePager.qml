import QtQuick
import Velmo

// A list's page buttons around its "Pagina x de y"; the names tell the lists apart.
Item {
    id: pager

    property string prevName
    property string labelName
    property string nextName

    implicitHeight: prev.implicitHeight

    Button { id: prev; objectName: pager.prevName; anchors.left: parent.left; padding: Theme.gap; text: "Anterior" }
    Label {
        objectName: pager.labelName
        anchors.left: prev.right
        anchors.right: next.left
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        color: Theme.quiet
        font.pixelSize: Theme.fontSmall
        elide: Text.ElideRight
    }
    Button { id: next; objectName: pager.nextName; anchors.right: parent.right; padding: Theme.gap; text: "Proxima" }
}
