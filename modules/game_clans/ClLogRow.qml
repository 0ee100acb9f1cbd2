import QtQuick
import Velmo

Panel {
    height: 28

    Label { objectName: "when"; x: 12; width: 116; height: 28; color: Theme.hint }
    Label { objectName: "what"; x: 132; width: parent.width - x - Theme.gap; height: 28 }
}
