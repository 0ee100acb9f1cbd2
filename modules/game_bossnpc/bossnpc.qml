import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    id: root
    objectName: "bossnpcWindow"

    title: "Criadora de ovos"
    image: "/modules/game_bossnpc/interface/eggs"
    implicitWidth: 620
    // On a narrow screen the columns wrap into more rows.
    minimumBodyWidth: 340

    ColumnLayout {
        width: parent.width
        spacing: Theme.gap

        Paragraph {
            Layout.fillWidth: true
            color: Theme.quiet
            text: "Ovos raros por essencias e moedas. Passe o mouse sobre um ovo para ver o pokemon."
        }
        Flow {
            objectName: "grid"
            Layout.fillWidth: true
            Layout.maximumWidth: 7 * 80 + 6 * spacing
            Layout.alignment: Qt.AlignHCenter
            spacing: 2
        }
    }
}
