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

    component Stance: IconButton {
        width: 33
        height: 20
        iconSize: 14
    }

    component Switch: IconCheckBox {
        width: 33
        height: 20
        iconSize: 14
    }

    Row {
        spacing: Theme.tiny

        Stance { objectName: "fightOffensiveBox"; text: tr("Offensive"); image: "/game_combatcontrols/images/offensive" }
        Stance { objectName: "fightBalancedBox"; text: tr("Balanced"); image: "/game_combatcontrols/images/balanced" }
        Stance { objectName: "fightDefensiveBox"; text: tr("Defensive"); image: "/game_combatcontrols/images/defensive" }
    }

    Row {
        anchors.right: parent.right
        spacing: Theme.tiny

        Switch { objectName: "chaseModeBox"; text: tr("Chase the target"); image: "/game_combatcontrols/images/chase" }
        Switch { objectName: "safeFightBox"; text: tr("Allow attacking players"); image: "/game_combatcontrols/images/pvp" }
    }
}
