import QtQuick
import Velmo

// A page with a title, a line under it and a strip of the team. Its contents start at `bodyTop`.
Item {
    id: root

    property alias barId: bar.objectName
    property alias titleId: title.objectName
    property alias title: title.text
    property alias subtitleId: subtitle.objectName
    property alias subtitle: subtitle.text
    readonly property int bodyTop: 52

    // The width of one of `count` columns.
    function column(count) {
        return Math.floor((width - (count - 1) * Theme.gap) / count)
    }

    anchors.fill: parent

    Item {
        id: bar
        width: strip.x - Theme.gap
        height: 26

        PMFigure { id: title; x: Theme.tiny; width: parent.width - x; height: parent.height; font.pixelSize: 18 }
    }

    Label { id: subtitle; x: Theme.tiny; y: 27; width: bar.width; color: "#829abe"; font.pixelSize: Theme.fontTiny }
    Row { id: strip; objectName: "strip"; x: root.width - width; spacing: Theme.small }
}
