import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    objectName: "pokedexWindow"
    title: "Pokedex"
    image: "/game_pokedex/images/topbutton"
    implicitWidth: 892
    implicitHeight: 566
    // The details give way first, down to what their stats and moves still fill; then the whole body is drawn smaller.
    minimumBodyWidth: 816
    minimumScale: 0.75

    titleItems: [
        Label {
            objectName: "progressLabel"
            height: 20
            color: Theme.quiet
            font.pixelSize: Theme.fontSmall
        },
        ProgressBar {
            objectName: "progressTrack"
            y: 6
            width: 120
            fillColor: Theme.success
        }
    ]

    ColumnLayout {
        id: list
        width: 466
        height: parent.height
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.gap

            SearchField {
                objectName: "searchEdit"
                Layout.fillWidth: true
                placeholderText: "Nome ou numero"
            }

            Button {
                objectName: "typeButton"
                Layout.preferredWidth: 124
                Ui.tooltip: "Clique: proximo tipo | Botao direito: anterior"
            }

            Button {
                objectName: "genButton"
                Layout.preferredWidth: 124
                Ui.tooltip: "Clique: proxima geracao | Botao direito: anterior"
            }
        }

        Row {
            spacing: 6

            Chip { objectName: "filterAll"; width: 112; text: "Todos" }
            Chip { objectName: "filterSeen"; width: 112; text: "Vistos" }
            Chip { objectName: "filterCaught"; width: 112; text: "Capturados" }
            Chip { objectName: "filterMissing"; width: 112; text: "Faltando" }
        }

        Well {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Grid {
                objectName: "grid"
                anchors.fill: parent
                anchors.margins: 5
                columns: 5
                spacing: Theme.small
            }

            EmptyNotice {
                objectName: "emptyLabel"
                text: "Nenhum pokemon encontrado."
            }
        }

        Pager {
            objectName: "pager"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 180
        }
    }

    DexDetail {
        objectName: "detailPane"
        x: list.width + Theme.padding
        width: parent.width - x
        height: parent.height
    }
}
