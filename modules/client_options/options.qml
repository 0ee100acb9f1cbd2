import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    objectName: "optionsWindow"
    title: tr("Options")
    image: "/images/topbuttons/velmo/options"
    implicitWidth: 460
    implicitHeight: 456
    minimumBodyHeight: 200

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: -Theme.gap
        spacing: Theme.padding

        TabBar {
            objectName: "optionsTabBar"
            Layout.fillWidth: true
        }

        ScrollArea {
            objectName: "optionsTabContent"
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        Button {
            objectName: "okButton"
            Layout.alignment: Qt.AlignRight
            implicitWidth: 88
            primary: true
            text: tr("Ok")
        }
    }
}
