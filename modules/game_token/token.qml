import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    id: root
    objectName: "token"

    title: "Zuvev Ozavuzudu"
    image: "/modules/game_token/interface/tokens"
    implicitWidth: 760
    // On a narrow screen the columns wrap into two rows.
    minimumBodyWidth: 360

    ColumnLayout {
        width: parent.width
        spacing: Theme.gap

        Paragraph {
            Layout.fillWidth: true
            color: Theme.quiet
            text: "Troque seus tokens por itens. Passe o mouse sobre um item para ver o que ele faz."
        }
        Flow {
            objectName: "columns"
            Layout.fillWidth: true
            Layout.maximumWidth: 10 * 68 + 9 * spacing
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.small
        }
    }
}
