import QtQuick
import QtQuick.Layouts
import Velmo

ColumnLayout {
    anchors.fill: parent
    spacing: Theme.gap

    Paragraph { objectName: "allyHint"; Layout.fillWidth: true; color: Theme.quiet }
    ClForm { name: "ally"; hint: "Nome do outro cla"; action: "Pedir alianca" }
    ClList { objectName: "allyList"; row: ClPairRow {} }
}
