import QtQuick
import QtQuick.Layouts
import Velmo

Panel {
    id: root

    property bool filled: false

    EmptyNotice { objectName: "empty"; visible: !root.filled; text: "Vaga livre.\nDeixe aqui um pokemon da sua equipe." }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 6
        visible: root.filled
        spacing: Theme.tiny

        Portrait { objectName: "portrait"; Layout.alignment: Qt.AlignHCenter; implicitWidth: 64; implicitHeight: 64 }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter

            Heading { objectName: "name"; Layout.maximumWidth: root.width - 30 }
            GenderMark { objectName: "gender" }
        }
        Paragraph { objectName: "info"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; color: Theme.quiet; font.pixelSize: Theme.fontTiny }
        StarRow { objectName: "stars"; Layout.alignment: Qt.AlignHCenter }
        Label { objectName: "ivLabel"; Layout.alignment: Qt.AlignHCenter; color: Theme.gold; font.weight: Font.DemiBold }
        Column { objectName: "ivPanel"; Layout.alignment: Qt.AlignHCenter; Layout.fillHeight: true; Layout.preferredHeight: 0; clip: true }
        Button { objectName: "actionButton"; Layout.fillWidth: true; implicitHeight: 26; text: "Retirar" }
    }
}
