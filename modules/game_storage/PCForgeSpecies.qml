import QtQuick
import Velmo

Card {
    id: root
    objectName: "forgeSpecies"

    property alias name: name.text
    property alias info: info.text
    property alias count: count.text
    property bool ready: false

    implicitHeight: 46

    Portrait { objectName: "portrait"; x: 3; y: 4; width: 38; height: 38 }
    Label { id: name; x: 44; y: 7; width: count.x - x; font.weight: Font.DemiBold }
    Label { id: count; x: root.width - width - 6; y: 8; color: root.ready ? Theme.success : Theme.quiet; font.pixelSize: Theme.fontTiny }
    Label { id: info; x: 44; y: 25; width: root.width - x - 4; color: root.ready ? Theme.success : Theme.hint; font.pixelSize: Theme.fontTiny }
}
