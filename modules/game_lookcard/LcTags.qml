import QtQuick
import Velmo

Item {
    objectName: "tags"
    width: parent?.width ?? 0
    height: flow.implicitHeight + Theme.gap
    Ui.content: flow

    Flow {
        id: flow
        x: Theme.gap
        width: parent.width - 2 * Theme.gap
        spacing: Theme.small
    }
}
