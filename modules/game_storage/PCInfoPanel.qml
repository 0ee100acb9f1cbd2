import QtQuick
import QtQuick.Layouts
import Velmo

PCOverlay {
    sheetSize: Qt.size(420, 480)

    RowLayout {
        spacing: Theme.padding

        Portrait { objectName: "infoPortrait"; implicitWidth: 64; implicitHeight: 64 }
        ColumnLayout {
            Heading { objectName: "infoName"; Layout.fillWidth: true; font.pixelSize: Theme.fontHuge }
            Label { objectName: "infoSub"; Layout.fillWidth: true; color: Theme.quiet }
        }
        Button { objectName: "infoClose"; Layout.alignment: Qt.AlignTop; text: "Fechar" }
    }
    List { objectName: "infoList"; Layout.fillWidth: true; Layout.fillHeight: true; spacing: Theme.tiny; row: PCInfoRow {} }
}
