import QtQuick
import QtQuick.Layouts
import Velmo

// A list of names with its switch and the controls that edit it. Its children are further switches.
ColumnLayout {
    property alias title: use.text
    property alias useId: use.objectName
    property alias listId: list.objectName
    property alias fieldId: field.objectName
    property alias addId: add.objectName
    property alias removeId: remove.objectName

    Layout.preferredWidth: 1
    Layout.fillHeight: true
    spacing: Theme.small

    CheckBox {
        id: use
        Layout.fillWidth: true
        textColor: "white"
        font.weight: Font.DemiBold
    }

    ChoiceList {
        id: list
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: 138
        Layout.minimumHeight: 66
        Layout.margins: 3
        emptyText: tr("Nobody is on this list.")
    }

    RowLayout {
        spacing: Theme.small

        TextField { id: field; Layout.fillWidth: true; implicitWidth: 60; maximumLength: 40; placeholderText: tr("Player name") }
        IconButton { id: add; iconSize: 12; image: "/images/ui/plus"; text: tr("Add") }
        IconButton { id: remove; iconSize: 12; enabled: list.currentIndex >= 0; image: "/images/ui/minus"; text: tr("Remove") }
    }
}
