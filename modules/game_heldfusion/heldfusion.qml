import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    id: root
    objectName: "heldfusionWindow"

    title: "Fusao de Helds"
    image: "/modules/game_heldfusion/images/fusion"
    implicitWidth: 640
    implicitHeight: 430
    minimumBodyWidth: 560
    minimumBodyHeight: 300

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Paragraph {
            objectName: "infoLabel"
            Layout.fillWidth: true
            color: Theme.quiet
        }
        Well {
            Layout.fillWidth: true
            Layout.fillHeight: true

            List {
                objectName: "list"
                anchors.fill: parent
                anchors.margins: 6
                spacing: 4
                emptyText: "Nenhum held para fundir."
                row: HFRow {}
            }
        }
    }
}
