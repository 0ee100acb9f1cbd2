import QtQuick
import Velmo

MiniWindow {
    objectName: "combatControlsWindow"
    title: tr("Combat Controls")
    image: "/images/topbuttons/velmo/combatcontrols"
    // Nothing could open it again.
    closable: false
    resizable: false
    minimumContentHeight: contentHeight
    contentHeight: 20

    Row {
        spacing: Theme.tiny

        StanceButton { objectName: "fightOffensiveBox"; text: tr("Offensive"); image: "/game_combatcontrols/images/offensive" }
        StanceButton { objectName: "fightBalancedBox"; text: tr("Balanced"); image: "/game_combatcontrols/images/balanced" }
        StanceButton { objectName: "fightDefensiveBox"; text: tr("Defensive"); image: "/game_combatcontrols/images/defensive" }
    }

    Row {
        anchors.right: parent.right
        spacing: Theme.tiny

        ModeSwitch { objectName: "chaseModeBox"; text: tr("Chase the target"); image: "/game_combatcontrols/images/chase" }
        ModeSwitch { objectName: "safeFightBox"; text: tr("Allow attacking players"); image: "/game_combatcontrols/images/pvp" }
    }
}
