import QtQuick
import Velmo

PTSlot {
    id: root

    width: 184
    height: 54
    figure { x: 12; y: 7; width: 40 }
    nameLabel { x: 56; y: 5; width: 88; height: 16 }
    levelLabel { x: 56; y: 21 }
    statusLabel { x: 56; y: 40; height: 11 }
    hpBar { x: 56; y: 35; width: 86; height: 5 }
    ball { x: 146; y: 11; width: 32 }
}
