import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    objectName: "clansWindow"
    image: "/game_clans/images/icon"
    titleId: "titleLabel"
    // Clear of the right panel, from which items are dragged into the vault.
    x: Math.round(Math.max(2, Math.min((parent.width - width) / 2, parent.width - width - 208)))
    implicitWidth: 780
    implicitHeight: 520
    minimumBodyWidth: 608
    minimumBodyHeight: 256

    titleItems: [
        Label { objectName: "subtitleLabel"; color: Theme.quiet; font.pixelSize: Theme.fontSmall },
        Label { objectName: "warLabel"; leftPadding: Theme.gap; font.pixelSize: Theme.fontSmall; font.weight: Font.Bold }
    ]

    RowLayout {
        id: nav
        width: parent.width
        spacing: Theme.small

        ClNavButton { objectName: "navOverview" }
        ClNavButton { objectName: "navMembers"; text: "Membros" }
        ClNavButton { objectName: "navAllies"; text: "Aliancas" }
        ClNavButton { objectName: "navCastles"; text: "Castelos" }
        ClNavButton { objectName: "navBank"; text: "Banco" }
        ClNavButton { objectName: "navShop"; text: "Loja" }
        ClNavButton { objectName: "navRanking"; text: "Ranking" }
    }

    Item {
        objectName: "pages"
        anchors.fill: parent
        anchors.topMargin: nav.height + Theme.padding
    }
}
