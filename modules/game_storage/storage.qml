import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    id: root
    objectName: "storageWindow"

    property bool forging: false
    readonly property bool narrow: width < 800

    title: "PC"
    image: "/modules/game_storage/icons/pc"
    // Clear of the right panel where there is room, since things are dragged to and from the containers there.
    x: Math.max(Theme.tiny, Math.min(Math.round((parent.width - width) / 2), parent.width - width - 202))
    implicitWidth: 816
    implicitHeight: 590
    minimumBodyWidth: 600
    minimumBodyHeight: forging ? 440 : 250
    titleItems: Label { objectName: "summaryLabel"; color: Theme.quiet }

    Well {
        id: tabs
        width: 154
        height: parent.height

        ScrollArea { objectName: "tabList"; anchors.fill: parent; anchors.margins: Theme.small }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: tabs.width + Theme.gap
        spacing: 6

        RowLayout {
            visible: !root.forging

            IconButton { objectName: "prevButton"; implicitWidth: 40; implicitHeight: 28; image: "/images/ui/left"; text: "Anterior" }
            Heading { objectName: "pageLabel"; Layout.preferredWidth: 124; horizontalAlignment: Text.AlignHCenter }
            IconButton { objectName: "nextButton"; implicitWidth: 40; implicitHeight: 28; image: "/images/ui/right"; text: "Proxima" }
            Item { Layout.fillWidth: true }
            SearchField { objectName: "searchEdit"; implicitWidth: root.narrow ? 180 : 240; maximumLength: 100 }
        }
        Item {
            objectName: "pages"

            // The slot or the item id of the selected cell.
            property real selectedKey: -1
            // Names the tab with its box or page; the lists go back to their top when it changes.
            property string place

            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        PCFooter { objectName: "footer"; Layout.fillWidth: true; Layout.fillHeight: false; visible: !root.forging; narrow: root.narrow }
    }

    Item { objectName: "overlays"; anchors.fill: parent }
}
