import QtQuick
import Velmo

MiniWindow {
    id: root
    objectName: "battleWindow"

    property bool filtersShown: true

    title: tr("Battle")
    image: "/images/topbuttons/velmo/battle"
    minimumContentHeight: 80
    contentHeight: 118

    titleItems: MiniButton {
        objectName: "toggleFilterButton"
        text: tr("Filters")
        image: root.filtersShown ? "/game_battle/images/filters_shown" : "/game_battle/images/filters_hidden"
    }

    Column {
        id: filters
        objectName: "filterPanel"
        visible: root.filtersShown
        spacing: Theme.tiny

        Row {
            spacing: Theme.tiny

            BattleFilter { objectName: "hidePlayers"; text: tr("Hide players") }
            BattleFilter { objectName: "hideNPCs"; text: tr("Hide NPCs") }
            BattleFilter { objectName: "hideMonsters"; text: tr("Hide monsters") }
            BattleFilter { objectName: "hideSkulls"; text: tr("Hide players without a skull") }
            BattleFilter { objectName: "hideParty"; text: tr("Hide party members") }
        }

        Row {
            spacing: Theme.tiny

            BattleSortBox { objectName: "sortTypeBox"; width: 109; options: [tr("Name"), tr("Distance"), tr("Age"), tr("Health")] }
            BattleSortBox { objectName: "sortOrderBox"; width: 72; options: [tr("Asc."), tr("Desc.")] }
        }
    }

    Item {
        anchors.fill: parent
        anchors.topMargin: root.filtersShown ? filters.height + Theme.small : 0

        ScrollArea {
            id: rows
            objectName: "battlePanel"
            anchors.fill: parent
            alwaysShowBar: true
            rowPitch: 28 + spacing
            scrollBar.objectName: "miniwindowScrollBar"
        }

        EmptyNotice {
            text: tr("Nobody in sight.")
            visible: rows.contentHeight === 0
        }
    }
}
