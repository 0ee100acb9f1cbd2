import QtQuick
import Velmo

Item {
    id: root

    property string name
    property alias caption: caption.text

    width: parent.width
    height: 26

    Caption { id: caption }
    PMText { objectName: root.name + "Value"; anchors.right: parent.right }
    PMBar { objectName: root.name + "Fill"; y: 17; width: root.width; height: 8 }
}
