import QtQuick
import Velmo

// On while the player carries that kind.
PMFrame {
    id: root

    property string kindId

    objectName: "incubatorChoiceRow" + kindId
    width: parent.width
    height: 25
    border.color: Ui.isOn ? Theme.frame : Theme.faintLine

    ItemView { objectName: "incubatorItem" + root.kindId; x: 4; y: 3; width: 18; height: 18; opacity: root.Ui.isOn ? 1 : 0.4 }
    PMText { objectName: "incubatorDuration" + root.kindId; x: 28; height: 25 }
    PMText { objectName: "incubatorCount" + root.kindId; x: use.x - width - Theme.gap; height: 25; color: root.Ui.isOn ? "#c8d6ec" : Theme.dim }
    PMButton { id: use; objectName: "incubatorUse" + root.kindId; x: root.width - 62; y: 2; width: 60; height: 21; text: "USAR"; enabled: root.Ui.isOn }
}
