import QtQuick
import QtQuick.Layouts
import Velmo

// One mission of the day, in the colour of its difficulty.
Panel {
    objectName: "missionCard"
    id: root

    property color edge: Theme.faintLine

    Layout.fillWidth: true
    implicitWidth: 640
    implicitHeight: Math.max(body.implicitHeight, actions.implicitHeight) + 2 * Theme.gap
    border.color: edge

    AccentStrip { objectName: "accent" }

    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.gap
        anchors.leftMargin: Theme.padding
        spacing: Theme.padding

        ItemSlot {
            objectName: "icon"
            Layout.alignment: Qt.AlignTop
            implicitWidth: 48
            virtual: true
        }
        ColumnLayout {
            id: body
            Layout.fillWidth: true
            spacing: Theme.small

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                Badge {
                    objectName: "diffBadge"
                    implicitWidth: Math.max(64, Math.ceil(diffText.implicitWidth) + Theme.padding)
                    implicitHeight: 18

                    Label {
                        id: diffText
                        objectName: "diffLabel"
                        anchors.fill: parent
                        font.pixelSize: Theme.fontTiny
                        font.weight: Font.Bold
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
                Label {
                    objectName: "description"
                    Layout.fillWidth: true
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
            }
            Label { objectName: "kindLabel"; Layout.fillWidth: true; color: Theme.quiet; font.pixelSize: Theme.fontSmall; elide: Text.ElideRight }
            Label { objectName: "rewardLabel"; Layout.fillWidth: true; color: Theme.gold; font.pixelSize: Theme.fontSmall; elide: Text.ElideRight }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                ProgressBar { objectName: "track"; Layout.fillWidth: true; implicitHeight: 10 }
                Label { objectName: "progressLabel"; Layout.minimumWidth: 70; horizontalAlignment: Text.AlignRight; font.weight: Font.DemiBold }
            }
        }
        ColumnLayout {
            id: actions
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 130
            Layout.fillWidth: false
            spacing: Theme.small

            Button { objectName: "claimButton"; Layout.fillWidth: true; primary: true }
            Button { objectName: "deliverButton"; Layout.fillWidth: true }
            Button { objectName: "rerollButton"; Layout.fillWidth: true; text: "Trocar" }
        }
    }
}
