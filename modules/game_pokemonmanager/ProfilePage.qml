import QtQuick
import Velmo

PMPage {
    id: page

    objectName: "profileView"
    title: "PERFIL DO TREINADOR"
    subtitle: "Seu progresso, seu tempo de jogo e suas profissoes."

    PMCard {
        y: page.bodyTop
        width: page.width
        height: 142
        accent: Theme.gold

        PMFrame {
            objectName: "profileOutfitFrame"
            x: 16
            y: 16
            width: 110

            CreatureView { objectName: "profileOutfit"; anchors.centerIn: parent; width: 88; height: 88 }
        }

        Row {
            x: track.x
            y: 14
            spacing: Theme.padding

            PMFigure { objectName: "profileName" }
            PMFigure { objectName: "profileLevelValue"; color: Theme.gold }
        }

        PMChip { objectName: "profilePremium"; anchors.right: track.right; y: 16 }
        Caption { objectName: "profileExperience"; x: track.x; y: 47 }
        PMText { objectName: "profileLevelPercent"; anchors.right: track.right; y: 46 }
        PMBar { id: track; objectName: "profileLevelFill"; x: 142; y: 64; width: parent.width - x - 16; height: 10 }

        Grid {
            x: track.x
            y: 89
            columns: 2
            rowSpacing: Theme.gap

            PMText { objectName: "profileTown"; width: track.width / 2; color: Theme.text }
            PMText { objectName: "profileGuild"; width: track.width / 2 }
            PMText { objectName: "profileRespect"; width: track.width / 2; color: Theme.text }
            PMText { objectName: "profileHouse"; width: track.width / 2 }
        }
    }

    Row {
        y: 202
        spacing: Theme.gap

        PMProfileFigure { width: page.column(4); name: "profileTimeTotal"; caption: "TEMPO DE JOGO"; icon: "time" }
        PMProfileFigure { width: page.column(4); name: "profileTimeSession"; caption: "SESSAO ATUAL"; icon: "session" }
        PMProfileFigure { width: page.column(4); name: "profileSince"; caption: "CONTA CRIADA"; icon: "since" }
        PMProfileFigure { width: page.column(4); name: "profileDeaths"; caption: "MORTES"; icon: "deaths" }
    }

    Row {
        y: 332
        spacing: Theme.gap

        PMProfileSkill { width: page.column(3); name: "profileStamina"; caption: "STAMINA"; icon: "stamina" }
        PMProfileSkill { width: page.column(3); name: "profileFishing"; caption: "PESCA"; icon: "fishing"; accent: "#55aaff" }
        PMProfileSkill { width: page.column(3); name: "profileProfession"; valueId: "playerProfession"; caption: "PROFISSAO"; icon: "profession" }
    }
}
