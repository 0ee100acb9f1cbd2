import QtQuick
import Velmo

Column {
    width: 320

    Label { objectName: "caption"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.quiet; font.weight: Font.DemiBold }
    Label { objectName: "value"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.gold; font.pixelSize: Theme.fontHuge; font.weight: Font.DemiBold }
}
