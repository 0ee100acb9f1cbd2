import QtQuick
import Velmo

MinimapPin {
    property alias text: label.text

    OutlinedLabel {
        id: label
        anchors.centerIn: parent
        font.pixelSize: Theme.large
    }
}
