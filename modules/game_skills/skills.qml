import QtQuick
import Velmo

MiniWindow {
    objectName: "skillWindow"
    title: tr("Skills")
    image: "/images/topbuttons/velmo/skills"
    // The top bar has no place for its button, so the title bar stays in view to show that it is there.
    minimized: true
    contentHeight: 126

    ScrollArea {
        anchors.fill: parent
        anchors.leftMargin: Theme.tiny

        SkillRow { objectName: "experience"; text: tr("Experience") }
        SkillBarRow { objectName: "level"; text: tr("Level"); fillColor: Theme.gold }
        SkillRow { objectName: "health"; text: tr("Hit Points") }
        SkillRow { objectName: "mana"; text: tr("Mana") }
        SkillRow { objectName: "soul"; text: tr("Soul Points") }
        SkillRow { objectName: "capacity"; text: tr("Capacity") }
        SkillRow { objectName: "speed"; text: tr("Speed") }
        SkillRow { objectName: "regenerationTime"; text: tr("Regeneration Time") }
        SkillBarRow { objectName: "stamina"; text: tr("Stamina"); fillColor: Theme.success }
        SkillBarRow { objectName: "offlineTraining"; text: tr("Offline Training"); fillColor: Theme.success }
        SkillBarRow { objectName: "magiclevel"; text: tr("Magic Level") }
        SkillBarRow { objectName: "skillId0"; text: tr("Fist Fighting") }
        SkillBarRow { objectName: "skillId1"; text: tr("Club Fighting") }
        SkillBarRow { objectName: "skillId2"; text: tr("Sword Fighting") }
        SkillBarRow { objectName: "skillId3"; text: tr("Axe Fighting") }
        SkillBarRow { objectName: "skillId4"; text: tr("Distance Fighting") }
        SkillBarRow { objectName: "skillId5"; text: tr("Shielding") }
        SkillBarRow { objectName: "skillId6"; text: tr("Fishing") }
        SkillBarRow { objectName: "skillId7"; text: tr("Critical Hit Chance") }
        SkillBarRow { objectName: "skillId8"; text: tr("Critical Hit Damage") }
        SkillBarRow { objectName: "skillId9"; text: tr("Life Leech Chance") }
        SkillBarRow { objectName: "skillId10"; text: tr("Life Leech Amount") }
        SkillBarRow { objectName: "skillId11"; text: tr("Mana Leech Chance") }
        SkillBarRow { objectName: "skillId12"; text: tr("Mana Leech Amount") }
    }
}
