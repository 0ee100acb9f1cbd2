import QtQuick
import QtQuick.Layouts
import Velmo

ColumnLayout {
    anchors.fill: parent
    spacing: Theme.gap

    RowLayout {
        Heading { text: "Os melhores da temporada"; Layout.fillWidth: true }
        Button { objectName: "topRefresh"; text: "Atualizar" }
    }

    List {
        objectName: "topList"
        Layout.fillWidth: true
        Layout.fillHeight: true
        row: RkTopRow {}

        EmptyNotice { objectName: "topEmpty"; text: "Ninguem jogou nesta temporada ainda."; visible: false }
    }
}
