import QtQuick
import QtQuick.Layouts
import Velmo

// The window takes the height of the tab that is shown, so a short tab leaves no empty space below it. Its top stays
// where the tallest tab puts it, so that the tabs do not move under the pointer.
MainWindow {
    id: root
    objectName: "optionsWindow"
    title: tr("Options")
    image: "/images/topbuttons/velmo/options"
    implicitWidth: 460
    minimumBodyHeight: Math.min(200, pages.implicitHeight)

    readonly property int tallestHeight: {
        let tallest = 0
        const all = content.contents
        for (let i = 0; i < all.length; ++i)
            tallest = Math.max(tallest, all[i].implicitHeight ?? 0)
        return implicitHeight - content.contentHeight + tallest
    }

    y: Math.round((parent.height + topInset - Math.min(Math.max(tallestHeight, height), parent.height - topInset - Theme.small)) / 2)

    ColumnLayout {
        id: pages
        anchors.fill: parent
        anchors.topMargin: -Theme.gap
        spacing: Theme.padding

        TabBar {
            objectName: "optionsTabBar"
            Layout.fillWidth: true
        }

        ScrollArea {
            id: content
            objectName: "optionsTabContent"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: contentHeight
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
