import QtQuick
import Velmo

Item {
    property alias text: label.text

    width: parent.width
    height: 22

    Caption { id: label; objectName: "sectionLabel"; x: Theme.tiny; y: Theme.gap; color: Theme.text }
    Caption { objectName: "sectionCount"; x: parent.width - width - Theme.tiny; y: Theme.gap }
}
