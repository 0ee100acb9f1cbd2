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

    component Filter: IconCheckBox {
        width: 35
        height: 18
        iconSize: 12
        image: "/game_battle/images/" + objectName

        Rectangle {
            anchors.centerIn: parent
            width: 22
            height: 2
            rotation: -30
            antialiasing: true
            color: Theme.failure
            visible: parent.checked
        }
    }

    component SortBox: ComboBox {
        height: 18
        font.pixelSize: Theme.fontTiny
    }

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

            Filter { objectName: "hidePlayers"; text: tr("Hide players") }
            Filter { objectName: "hideNPCs"; text: tr("Hide NPCs") }
            Filter { objectName: "hideMonsters"; text: tr("Hide monsters") }
            Filter { objectName: "hideSkulls"; text: tr("Hide players without a skull") }
            Filter { objectName: "hideParty"; text: tr("Hide party members") }
        }

        Row {
            spacing: Theme.tiny

            SortBox { objectName: "sortTypeBox"; width: 109; options: [tr("Name"), tr("Distance"), tr("Age"), tr("Health")] }
            SortBox { objectName: "sortOrderBox"; width: 72; options: [tr("Asc."), tr("Desc.")] }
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
            scrollBar.objectName: "miniwindowScrollBar"
        }

        EmptyNotice {
            text: tr("Nobody in sight.")
            visible: rows.contentHeight === 0
        }
    }
}
