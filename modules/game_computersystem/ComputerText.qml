import QtQuick
import Velmo

// What a service needs of the player.
Paragraph {
    width: 420
    horizontalAlignment: Text.AlignHCenter
    font.pixelSize: 16
    font.weight: Font.Bold
}
