import QtQuick
import Velmo

// In a mini window's title bar, where a finger would miss the thin border.
Row {
    spacing: 3
    rightPadding: Theme.tiny

    VelmoImgBotao { objectName: "velmoJanMenos"; y: -1; width: 26; height: 20; icon: "jan_menos"; text: "Diminuir" }
    VelmoImgBotao { objectName: "velmoJanMais"; y: -1; width: 26; height: 20; icon: "jan_mais"; text: "Aumentar" }
}
