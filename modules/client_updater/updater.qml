import QtQuick
import Velmo

Rectangle {
    id: root
    objectName: "updaterOverlay"

    property bool failed: false

    anchors.fill: parent
    color: Theme.alpha(Theme.well, 0.85)
    Ui.solid: true

    Panel {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.large, 460)
        height: column.height + 48
        color: Theme.window
        border.color: Theme.line

        Column {
            id: column
            anchors.centerIn: parent
            width: parent.width - 48
            spacing: Theme.padding

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 48
                height: 48
                image: root.failed ? "/images/ui/error" : "/images/clienticon"
            }

            Heading {
                objectName: "status"
                width: parent.width
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }

            Rectangle {
                id: barBack
                objectName: "barBack"

                // 0 to 1.
                property real ratio: 0

                width: parent.width
                height: 10
                radius: height / 2
                color: Theme.well
                border.color: Theme.faintLine

                Rectangle {
                    objectName: "barFill"
                    x: 1
                    y: 1
                    width: Math.floor(Math.max(0, barBack.width - 2) * Math.min(Math.max(barBack.ratio, 0), 1))
                    height: barBack.height - 2
                    radius: height / 2
                    color: Theme.gold
                    visible: width > 0
                }
            }

            Label {
                objectName: "detail"
                width: parent.width
                color: Theme.quiet
                horizontalAlignment: Text.AlignHCenter
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap
                visible: root.failed

                Button { objectName: "retryButton"; text: "Tentar de novo"; primary: true }
                Button { objectName: "continueButton"; text: "Jogar sem atualizar" }
            }
        }
    }
}
