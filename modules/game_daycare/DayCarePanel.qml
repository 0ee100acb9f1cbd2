import QtQuick
import QtQuick.Layouts
import Velmo

// The selected pair, with its countdown.
Well {
    id: root

    property bool locked: false

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: 6

        Flow {
            objectName: "pairBar"

            property int pairs: 1
            readonly property int tabWidth: Math.max(64, Math.floor((width + spacing) / Math.max(1, pairs)) - spacing)

            Layout.fillWidth: true
            spacing: Theme.small
        }
        RowLayout {
            visible: !root.locked
            spacing: 6

            DayCareSlot { objectName: "slot1"; Layout.fillWidth: true; Layout.fillHeight: true }
            DayCareSlot { objectName: "slot2"; Layout.fillWidth: true; Layout.fillHeight: true }
        }
        Panel {
            objectName: "lockPanel"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.locked

            ColumnLayout {
                anchors.centerIn: parent
                spacing: Theme.padding

                Picture { Layout.alignment: Qt.AlignHCenter; implicitWidth: 48; implicitHeight: 48; image: "/modules/game_daycare/images/lock" }
                Heading { objectName: "lockText"; Layout.alignment: Qt.AlignHCenter }
                Button { objectName: "unlockButton"; Layout.alignment: Qt.AlignHCenter; primary: true }
            }
        }
        Paragraph { objectName: "statusLabel"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter }
        ProgressBar { objectName: "timerBack"; Layout.fillWidth: true }
        Label { objectName: "timerLabel"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; font.weight: Font.DemiBold }
        RowLayout {
            Flow { objectName: "accelPanel"; Layout.fillWidth: true; spacing: Theme.small }
            Button { objectName: "collectButton"; implicitHeight: 36; primary: true; text: "Pegar ovo" }
        }
    }
}
