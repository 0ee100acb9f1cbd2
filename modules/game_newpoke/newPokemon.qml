import QtQuick
import Velmo

MainWindow {
    objectName: "newPokemonWindow"
    title: "Escolha seu Pokemon inicial"
    image: "/game_newpoke/images/starter"
    implicitWidth: 460

    Column {
        width: parent.width
        spacing: Theme.padding

        Paragraph {
            width: parent.width
            text: "Ele sera seu primeiro parceiro de jornada. A escolha e para sempre!"
            color: Theme.quiet
            horizontalAlignment: Text.AlignHCenter
        }

        Grid {
            objectName: "starters"
            columns: 3
            spacing: Theme.gap
        }
    }
}
