import QtQuick
import QtQuick.Templates as T
import Velmo

MainWindow {
    id: root

    property bool phone: false
    // On a small screen the menu keeps only its icons, and the page scrolls beside it.
    readonly property bool narrow: width < 900

    objectName: "pokemonManagerWindow"
    title: width < 700 ? "Manager" : "Pokemon Manager"
    image: phone ? "" : "/game_pokemonmanager/images/logo"
    implicitWidth: 1000
    implicitHeight: 590
    padding: phone ? Theme.small : Theme.gap
    minimumBodyWidth: 320
    minimumBodyHeight: 240

    titleItems: Row {
        objectName: "header"
        spacing: Theme.small

        PMCurrency { objectName: "playerGold"; icon: "gold"; Ui.tooltip: "Gold" }
        PMCurrency { objectName: "playerRudeRevuv"; icon: "ruderevuv"; Ui.tooltip: "RudeRevuv" }
        PMCurrency { objectName: "playerDonate"; icon: "donate"; Ui.tooltip: "Donate" }
        PMCurrency { objectName: "playerTokens"; icon: "tokens"; Ui.tooltip: "Tokens" }

        Column {
            leftPadding: Theme.gap
            rightPadding: root.phone ? Theme.gap : 0

            PMText { objectName: "playerName"; height: 13; width: Math.min(implicitWidth, 140) }
            Caption { objectName: "playerId"; height: 11 }
        }
    }

    Well {
        id: side
        width: root.narrow ? 42 : 142
        height: parent.height

        Column {
            objectName: "menu"
            anchors.fill: parent
            anchors.margins: Theme.small
            spacing: Theme.tiny
        }
    }

    Flickable {
        id: area
        objectName: "pageArea"
        x: side.width + root.padding
        width: parent.width - x
        height: parent.height
        contentWidth: pages.width
        contentHeight: party.y + party.height
        interactive: false
        clip: contentWidth > width || contentHeight > height
        Ui.solid: true

        T.ScrollBar.vertical: ScrollBar { id: bar; visible: area.contentHeight > area.height }
        T.ScrollBar.horizontal: ScrollBar { visible: area.contentWidth > area.width }

        Item {
            id: pages
            objectName: "pages"
            width: Math.max(728, area.width - (bar.visible ? bar.width + Theme.tiny : 0))
            height: 478
        }

        Row {
            id: party
            objectName: "partyBar"
            y: pages.height + Theme.gap
            width: pages.width
            height: 52
            spacing: Theme.small
        }
    }
}
