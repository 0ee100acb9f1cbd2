import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    id: root

    property color rarity
    // Of the running craft, for its card in the queue.
    property string timeLeft

    objectName: "craftWindow"
    titleId: "craftTitle"
    image: "/game_profissoes/images/icon"
    implicitWidth: 700
    implicitHeight: 470
    minimumBodyWidth: 608
    minimumBodyHeight: 256

    ColumnLayout {
        id: recipe
        width: 280
        height: parent.height
        spacing: 6

        Panel {
            Layout.fillWidth: true
            implicitHeight: 84

            AccentStrip { objectName: "outputAccent"; color: root.rarity }

            Well {
                objectName: "outputBox"
                x: 11
                y: 10
                width: 64
                height: 64
                border.color: root.rarity

                ProfessionItem { objectName: "output"; pictureSuffix: "Image"; x: 6; y: 6; width: 52 }
            }

            Column {
                x: 85
                y: 9
                spacing: 3

                Heading { objectName: "outputName"; width: 190; color: root.rarity }
                Caption { objectName: "outputAmount"; width: 190; color: Theme.text }
                Caption { objectName: "requiredLevel"; width: 190 }
                Caption { objectName: "craftTime"; width: 190 }
            }
        }

        Caption { text: "MATERIAIS" }

        List {
            objectName: "materialList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            emptyText: "Nenhum material necessario."
            row: ProfessionMaterialLine {}
        }

        Label { objectName: "materialStatus"; Layout.fillWidth: true }

        RowLayout {
            Button { objectName: "craftButton"; Layout.fillWidth: true; primary: true }
            Button { objectName: "cancelButton"; text: "FECHAR" }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: recipe.width + Theme.padding
        spacing: 6

        Panel {
            Layout.fillWidth: true
            implicitHeight: root.height < 400 ? 60 : 84

            AccentStrip { objectName: "currentCraftAccent" }

            Well {
                x: 11
                anchors.verticalCenter: parent.verticalCenter
                width: 44
                height: 44

                ProfessionItem { objectName: "currentCraft"; pictureSuffix: "Image"; x: 4; y: 4; width: 36 }
            }

            Item {
                x: 64
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - x - 10
                height: 44

                Label { objectName: "currentCraftName"; width: parent.width; font.pixelSize: Theme.fontSmall; font.weight: Font.Bold }
                Caption { objectName: "currentCraftTime"; y: 18 }
                Caption { objectName: "currentCraftPercent"; x: parent.width - width; y: 18; color: Theme.text }
                ProgressBar { objectName: "currentCraftFill"; y: 35; width: parent.width }
            }
        }

        RowLayout {
            Caption { text: "FILA DE FABRICACAO"; Layout.fillWidth: true }
            Caption { objectName: "queueCount" }
        }

        Well {
            Layout.fillWidth: true
            implicitHeight: 92

            List {
                objectName: "queueList"
                anchors.fill: parent
                anchors.margins: Theme.small
                grid: true
                row: ProfessionQueueCard { timeLeft: root.timeLeft }
            }

            EmptyNotice { objectName: "queueEmpty"; text: "A fila esta vazia." }
        }

        Caption { text: "PRONTO PARA COLETAR" }

        Well {
            Layout.fillWidth: true
            Layout.fillHeight: true

            List {
                objectName: "readyBox"
                anchors.fill: parent
                anchors.margins: Theme.small
                row: ProfessionRewardCard {}
            }

            EmptyNotice { objectName: "readyEmpty"; text: "Nada para coletar ainda." }
        }
    }
}
