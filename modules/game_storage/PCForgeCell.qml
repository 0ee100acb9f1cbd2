import QtQuick
import Velmo

Label { width: parent.width / 4; height: parent.height; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.fontSmall }
