import QtQuick
import Velmo

MainWindow {
    id: root
    objectName: "evsystemWindow"

    title: "Atribuir EVs"
    image: "/modules/game_evsystem/interface/machine"
    // As small as the rows allow: six stats, the points and the button.
    implicitWidth: 176
    padding: Theme.gap + 2
    titleItems: [
        IconButton { objectName: "returnbutton"; implicitWidth: 22; iconSize: 12; flat: true; image: "/modules/game_evsystem/interface/returnbutton"; Ui.tooltip: "Voltar" }
    ]

    Item {
        objectName: "evRows"
        width: 150
        implicitHeight: 7 * 22 + 28
    }
}
