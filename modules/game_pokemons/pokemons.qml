import QtQuick
import Velmo

MainWindow {
    id: root
    objectName: "teamWindow"

    property string mode: "full"
    readonly property bool full: mode === "full"
    readonly property bool horizontal: mode === "horizontal"

    title: "Equipe Pokemon"
    image: "/game_pokemons/images/team"
    padding: 0
    implicitWidth: full ? 568 : horizontal ? 447 : 398
    implicitHeight: full ? 322 : horizontal ? 128 : 226

    titleItems: [
        Label {
            objectName: "countLabel"
            height: 22
            color: Theme.quiet
            font.weight: Font.DemiBold
            Ui.tooltip: root.full ? "" : "Clique direito no Pokemon: usar, enviar ao CP"
        },
        Button {
            objectName: "modeButton"
            width: 24
            height: 22
        }
    ]

    Grid {
        id: slots
        objectName: "slotsPanel"
        x: Theme.padding
        y: 8
        columns: root.full ? 3 : root.horizontal ? 6 : 2
        spacing: root.full ? 8 : root.horizontal ? 3 : 6
    }

    Paragraph {
        objectName: "hintLabel"
        x: Theme.padding
        y: 212
        width: slots.width
        height: 32
        visible: root.full
        color: Theme.quiet
        font.pixelSize: Theme.fontSmall
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 247
        visible: root.full
        spacing: Theme.gap

        Button { objectName: "useButton"; width: 128; text: "Usar / Recolher"; primary: true }
        Button { objectName: "cpButton"; width: 128; text: "Enviar ao CP" }
        Button { objectName: "cancelButton"; width: 128; text: "Cancelar" }
    }
}
