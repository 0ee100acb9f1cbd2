import QtQuick
import QtQuick.Layouts
import Velmo

Item {
    id: root

    readonly property bool compact: height < 340

    anchors.fill: parent

    Panel {
        id: season
        width: 222
        height: parent.height

        Column {
            objectName: "seasonCard"
            anchors.centerIn: parent
            width: parent.width - Theme.large
            spacing: root.compact ? Theme.tiny : 9

            RkLine { objectName: "seasonLabel"; color: Theme.quiet; font.pixelSize: Theme.fontSmall }
            Picture { objectName: "emblem"; width: parent.width; height: root.compact ? 36 : 104 }
            RkLine { objectName: "tierLabel"; font.pixelSize: Theme.fontHuge; font.weight: Font.Bold }
            RkLine { objectName: "pointsLabel"; color: "white"; font.pixelSize: Theme.fontLarge }
            ProgressBar { objectName: "tierBar"; x: (parent.width - width) / 2; width: 186 }
            RkLine { objectName: "nextLabel"; color: Theme.hint; font.pixelSize: Theme.fontSmall }
            Separator { width: parent.width }
            RkLine { objectName: "recordLabel"; font.weight: Font.DemiBold }
            RkLine { objectName: "rateLabel"; color: Theme.quiet }
            RkLine { objectName: "positionLabel"; color: Theme.gold }
            RkLine { objectName: "rulesLabel"; color: Theme.hint; font.pixelSize: Theme.fontTiny }
        }

        EmptyNotice { objectName: "seasonEmpty"; text: "Carregando a temporada..." }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: season.width + Theme.padding
        spacing: Theme.gap

        RowLayout {
            Heading { text: "Escolha quem vai lutar"; Layout.fillWidth: true }
            Heading { objectName: "pickCount"; color: Theme.gold }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            List {
                objectName: "teamList"
                anchors.fill: parent
                grid: true
                spacing: 6
                row: RkPokeSlot {}
            }

            EmptyNotice { objectName: "emptyTeam"; text: "Voce nao esta com nenhum pokemon." }
        }

        Paragraph {
            objectName: "searchStatus"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
        }

        Button {
            objectName: "searchButton"
            Layout.fillWidth: true
            implicitHeight: root.compact ? 28 : 36
            font.pixelSize: Theme.fontLarge
        }
    }
}
