import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    id: root
    objectName: "mail"

    readonly property bool narrow: width < 900

    title: "Correio"
    image: "/modules/game_mail/images/mail"
    implicitWidth: 980
    implicitHeight: 580
    minimumBodyWidth: 720
    minimumBodyHeight: 470
    // Below that the list and the parcel are drawn smaller, so that both stay side by side in view.
    minimumScale: 0.84
    titleItems: [
        Label { objectName: "myIdLabel"; color: Theme.quiet; font.weight: Font.DemiBold }
    ]

    RowLayout {
        anchors.fill: parent
        spacing: Theme.padding

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.gap

            RowLayout {
                spacing: Theme.small

                PageButton { objectName: "tabTEAM"; text: "Equipe" }
                PageButton { objectName: "tabPCP"; text: "PC" }
                PageButton { objectName: "tabPCI"; text: "Itens do PC" }
                PageButton { objectName: "tabBAG"; text: "Mochila" }
                SearchField { objectName: "searchEdit"; Layout.fillWidth: true; implicitWidth: 80 }
                Button { objectName: "searchButton"; text: "Buscar" }
            }
            Flow {
                objectName: "catPanel"
                Layout.fillWidth: true
                spacing: Theme.small
                visible: false
            }
            Well {
                Layout.fillWidth: true
                Layout.fillHeight: true

                List {
                    objectName: "grid"
                    anchors.fill: parent
                    anchors.margins: Theme.small
                    grid: true
                    emptyText: "Escolha uma aba para ver o que pode enviar."
                    row: MailCard {}
                }
            }
            RowLayout {
                Paragraph { objectName: "listHint"; Layout.fillWidth: true; color: Theme.hint; font.pixelSize: Theme.fontSmall }
                Pager { }
            }
        }
        ColumnLayout {
            Layout.preferredWidth: root.narrow ? 260 : 320
            Layout.fillWidth: false
            Layout.fillHeight: true
            spacing: Theme.gap

            Caption { text: "DESTINATARIO" }
            RowLayout {
                TextField { objectName: "rcptEdit"; Layout.fillWidth: true; placeholderText: "ID do jogador" }
                Button { objectName: "rcptButton"; text: "Buscar" }
            }
            Panel {
                Layout.fillWidth: true
                implicitHeight: 52

                Rectangle {
                    id: avatar
                    objectName: "rcptAvatar"

                    property string letter: "?"

                    x: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    width: 36
                    height: 36
                    radius: 18
                    color: "#24415f"

                    Label { anchors.fill: parent; text: avatar.letter; color: "white"; font.pixelSize: Theme.fontLarge; font.weight: Font.Bold; horizontalAlignment: Text.AlignHCenter }
                }
                Label { objectName: "rcptName"; x: 52; y: 7; width: parent.width - x - Theme.gap; font.weight: Font.DemiBold }
                Label { objectName: "rcptInfo"; x: 52; y: 27; width: parent.width - x - Theme.gap; font.pixelSize: Theme.fontSmall }
            }
            Caption { objectName: "basketTitle" }
            Well {
                Layout.fillWidth: true
                Layout.fillHeight: true

                List {
                    objectName: "basketList"
                    anchors.fill: parent
                    anchors.margins: Theme.small
                    emptyText: "A encomenda esta vazia.\nAdicione pokemons e itens pela lista ao lado."
                    row: MailBasketRow {}
                }
            }
            TextField { objectName: "noteEdit"; Layout.fillWidth: true; placeholderText: "Bilhete (opcional)" }
            Label { objectName: "feeLabel"; Layout.fillWidth: true; font.pixelSize: Theme.fontSmall; font.weight: Font.DemiBold }
            RowLayout {
                Button { objectName: "clearButton"; text: "Limpar" }
                Button { objectName: "sendButton"; Layout.fillWidth: true; primary: true; text: "Enviar encomenda" }
            }
        }
    }
}
