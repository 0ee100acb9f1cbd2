import QtQuick
import Velmo

PMCard {
    id: root

    property string word
    property alias caption: caption.text

    objectName: word + "EquippedBox"
    height: 68

    PMFrame {
        objectName: root.word + "CurrentSlotBackground"
        x: 12
        y: 12
        width: 44
        border.color: root.border.color

        ItemView { objectName: root.word + "CurrentSlot"; anchors.fill: parent; anchors.margins: 4 }
    }

    Caption { id: caption; x: 66; y: 10 }
    PMText { objectName: root.word + "Current"; x: 66; y: 26; width: root.width - 172; font.pixelSize: Theme.fontNormal }
    Caption { objectName: root.word + "Status"; x: 66; y: 45; font.pixelSize: 9 }
    PMButton { objectName: root.word + "Remove"; x: root.width - 102; y: 21; width: 92; height: 26 }
}
