import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    id: root
    objectName: "daycareWindow"

    property bool atNpc: false
    property bool locked: false

    title: "Creche"
    image: "/modules/game_daycare/eggs/grass"
    implicitWidth: 1000
    implicitHeight: 540
    titleItems: [
        Picture { image: "/modules/game_daycare/images/donate" },
        Label { objectName: "walletLabel"; color: Theme.gold; font.weight: Font.DemiBold; Ui.tooltip: "Seu saldo de Donate" }
    ]
    // On a small screen the eggs go below the rest.
    readonly property bool narrow: width < 960
    minimumBodyWidth: 610
    minimumBodyHeight: narrow ? 740 : 480

    GridLayout {
        anchors.fill: parent
        columns: root.narrow ? 2 : 3
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        Label {
            objectName: "subtitleLabel"
            Layout.columnSpan: parent.columns
            Layout.fillWidth: true
            color: Theme.quiet
            text: root.atNpc ? "Deixe um macho e uma femea (ou um Ditto) e volte para pegar o ovo."
                             : "Seus ovos. Para deixar ou retirar pokemons, fale com o NPC Creche."
        }
        Well {
            Layout.preferredWidth: root.narrow ? 240 : 260
            Layout.fillHeight: true

            Caption { objectName: "teamTitle"; x: Theme.gap; height: 28 }
            List { objectName: "teamList"; anchors.fill: parent; anchors.margins: 6; anchors.topMargin: 28; emptyText: "Nenhum pokemon na equipe."; row: DayTeamRow {} }
        }
        DayCarePanel { objectName: "carePanel"; Layout.fillWidth: true; Layout.fillHeight: true; locked: root.locked }
        Well {
            Layout.columnSpan: root.narrow ? 2 : 1
            Layout.fillWidth: root.narrow
            Layout.fillHeight: !root.narrow
            Layout.preferredWidth: 290
            Layout.preferredHeight: root.narrow ? 240 : 0

            Caption { objectName: "eggTitle"; x: Theme.gap; height: 28 }
            List { objectName: "eggList"; anchors.fill: parent; anchors.margins: 6; anchors.topMargin: 28; emptyText: "Nenhum ovo na mochila."; row: DayEggRow {} }
        }
        Paragraph {
            objectName: "footerHint"
            Layout.columnSpan: parent.columns
            Layout.fillWidth: true
            color: Theme.hint
            font.pixelSize: Theme.fontSmall
            text: "Filhote nasce da especie da mae (forma inicial) e herda o melhor IV dos pais. Pais perfeitos = ovo perfeito. Diga !ovos em qualquer lugar."
        }
    }
}
