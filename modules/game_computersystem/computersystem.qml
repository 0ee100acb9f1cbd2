import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    id: root
    objectName: "computerWindow"

    title: "Computador"
    image: "/modules/game_computersystem/interface/computer"
    implicitWidth: 600
    minimumBodyWidth: 540

    ColumnLayout {
        width: parent.width
        spacing: Theme.gap

        Paragraph {
            Layout.fillWidth: true
            visible: !panel.visible
            color: Theme.quiet
            horizontalAlignment: Text.AlignHCenter
            text: "Escolha um servico para o seu pokemon."
        }
        Grid {
            objectName: "appGrid"
            Layout.alignment: Qt.AlignHCenter
            visible: !panel.visible
            columns: 3
            spacing: Theme.gap
        }

        ColumnLayout {
            id: panel
            objectName: "miniwindow"
            Layout.fillWidth: true
            visible: false
            spacing: Theme.gap

            RowLayout {
                spacing: Theme.gap

                IconButton { objectName: "returnbutton"; text: "Voltar" }
                Heading { objectName: "panelTitle"; Layout.fillWidth: true }
            }
            Grid {
                objectName: "panelBody"
                Layout.alignment: Qt.AlignHCenter
                columns: 1
                spacing: Theme.gap
                horizontalItemAlignment: Grid.AlignHCenter
            }
        }
    }
}
