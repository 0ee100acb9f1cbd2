import QtQuick
import Velmo

MainWindow {
    objectName: "rankedWindow"
    title: "Ranked 1v1"
    image: "/images/topbuttons/velmo/ranked"
    implicitWidth: 634
    implicitHeight: 464
    minimumBodyHeight: 256

    TabBar {
        id: tabs
        y: -Theme.gap
        width: parent.width

        Tab { objectName: "tabPlay"; text: "Jogar" }
        Tab { objectName: "tabTop"; text: "Melhores" }
        Tab { objectName: "tabRewards"; text: "Recompensas" }
    }

    Item {
        objectName: "pages"
        anchors.fill: parent
        anchors.topMargin: tabs.height
    }
}
