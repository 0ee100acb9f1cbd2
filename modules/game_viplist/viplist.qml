import QtQuick
import Velmo

MiniWindow {
    objectName: "vipWindow"
    title: tr("VIP List")
    image: "/images/topbuttons/velmo/viplist"
    opened: false
    contentHeight: 72
    minimumContentHeight: 38

    List {
        objectName: "contentsPanel"
        anchors.fill: parent
        spacing: 0
        row: VipListLabel {}
    }
}
