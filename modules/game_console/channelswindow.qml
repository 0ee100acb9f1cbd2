import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    objectName: "channelsWindow"
    title: tr("Channels")
    image: "/game_console/images/channels"
    implicitWidth: 300
    implicitHeight: 350
    minimumBodyHeight: 200
    Ui.focusProxy: partner

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        ChoiceList {
            id: list
            objectName: "channelList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 3
            emptyText: tr("No channels are available.")
            row: ChannelListLabel {}
        }

        Caption { text: tr("Open a private message channel:") }

        TextField {
            id: partner
            objectName: "openPrivateChannelWith"
            Layout.fillWidth: true
            maximumLength: 40
            placeholderText: tr("Player name")
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: Theme.gap

            Button { objectName: "buttonCancel"; text: tr("Cancel") }
            Button { objectName: "buttonOpen"; primary: true; enabled: list.currentIndex >= 0 || partner.length > 0; text: tr("Open") }
        }
    }
}
