import QtQuick
import Velmo

PTSlot {
    width: 68
    height: 76
    figure { x: 5; y: 12; width: 38 }
    nameLabel { x: 3; y: 51; width: 62; height: 14; font.pixelSize: 10; minimumPixelSize: 8; horizontalAlignment: Text.AlignHCenter }
    levelLabel.visible: false
    statusLabel.text: ""
    hpBar { x: 5; y: 66; width: 58; height: 5 }
    ball { x: 41; y: 3; width: 24 }
}
