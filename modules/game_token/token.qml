import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    id: root
    objectName: "token"

    title: "Zuvev Ozavuzudu"
    image: "/modules/game_token/interface/tokens"
    implicitWidth: 760
    // On a narrow screen the columns wrap into two rows of five.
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

            readonly property int pitch: 68 + spacing
            // Ten to a row where they fit, else five, so that no row is left half full.
            readonly property int perRow: {
                const fitting = Math.floor((parent.width + spacing) / pitch)
                return fitting >= 10 ? 10 : fitting >= 5 ? 5 : Math.max(1, fitting)
            }

            Layout.preferredWidth: perRow * pitch - spacing
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.small
        }
    }
}
