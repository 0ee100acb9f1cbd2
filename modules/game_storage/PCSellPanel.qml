import QtQuick
import QtQuick.Layouts
import Velmo

PCOverlay {
    sheetSize: Qt.size(640, Math.max(240, 134 + list.contentHeight))

    Heading { text: "Anunciar no mercado" }
    ScrollArea { id: list; objectName: "sellList"; Layout.fillWidth: true; Layout.fillHeight: true; spacing: Theme.small }
    Label { objectName: "sellNote"; Layout.fillWidth: true }
    Row {
        Layout.alignment: Qt.AlignRight
        spacing: Theme.gap

        Button { objectName: "sellCancel"; text: "Voltar" }
        Button { objectName: "sellConfirm"; text: "Anunciar tudo"; primary: true }
    }
}
