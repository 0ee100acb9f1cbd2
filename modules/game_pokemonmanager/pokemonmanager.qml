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
        contentWidth: Math.ceil(sheet.width * sheet.scale)
        contentHeight: Math.ceil(sheet.height * sheet.scale)
        interactive: false
        clip: contentWidth > width || contentHeight > height
        Ui.solid: true

        T.ScrollBar.vertical: ScrollBar { id: bar; visible: area.contentHeight > area.height }
        T.ScrollBar.horizontal: ScrollBar { visible: area.contentWidth > area.width + 0.5 }

        // The pages are drawn for at least `pageWidth`; a narrower screen gets them smaller, whole, rather
        // than cut at the right and scrolled sideways.
        Item {
            id: sheet

            readonly property int pageWidth: 728
            readonly property int room: area.width - (area.height < height ? bar.width + Theme.tiny : 0)

            width: Math.max(pageWidth, room)
            height: party.y + party.height
            scale: Math.min(1, room / pageWidth)
            transformOrigin: Item.TopLeft
            // As a window's smaller body: drawn whole, then filtered down, so that no thin stroke of a letter drops out.
            layer.enabled: scale < 1
            layer.smooth: true

            Item {
                id: pages
                objectName: "pages"
                width: parent.width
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
}
