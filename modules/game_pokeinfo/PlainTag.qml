import QtQuick

Tag {
    id: root

    barWidth: 30

    NameWord {
        objectName: "titleWord"
        x: Math.floor(-width / 2)
        y: -28
    }

    NameWord {
        objectName: "nameWord"
        x: Math.floor(-width / 2)
        y: -15
        color: root.barColor
    }
}
