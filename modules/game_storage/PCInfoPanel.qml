import QtQuick
import QtQuick.Layouts
import Velmo

PCOverlay {
    // As high as its lines, up to a height past which they scroll.
    sheetSize: Qt.size(420, Math.min(480, 2 * Theme.padding + 64 + Theme.gap + Math.max(lines.rows.implicitHeight, 44)))

    RowLayout {
        spacing: Theme.padding

        Portrait { objectName: "infoPortrait"; implicitWidth: 64; implicitHeight: 64 }
        ColumnLayout {
            Heading { objectName: "infoName"; Layout.fillWidth: true; font.pixelSize: Theme.fontHuge }
            Label { objectName: "infoSub"; Layout.fillWidth: true; color: Theme.quiet }
        }
        Button { objectName: "infoClose"; Layout.alignment: Qt.AlignTop; text: "Fechar" }
    }
    List { id: lines; objectName: "infoList"; Layout.fillWidth: true; Layout.fillHeight: true; spacing: Theme.tiny; row: PCInfoRow {} }
}
