import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    id: root
    objectName: "countWindow"

    // Until the player chooses, the field stands for the count that the slider and the item show.
    property bool firstEdit: true

    title: tr("Move Stackable Item")
    image: "/game_interface/images/count"
    implicitWidth: 320

    ColumnLayout {
        width: parent.width
        spacing: Theme.padding

        RowLayout {
            spacing: Theme.padding

            ItemSlot { objectName: "item"; implicitWidth: 48; virtual: true }
            Slider { id: slider; objectName: "countScrollBar"; Layout.fillWidth: true }

            SpinBox {
                objectName: "spinBox"
                implicitWidth: 52
                showButtons: false
                horizontalAlignment: Text.AlignHCenter
                blank: root.firstEdit
                placeholderText: slider.value
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: Theme.gap

            Button { objectName: "buttonCancel"; Layout.minimumWidth: 80; text: tr("Cancel") }
            Button { objectName: "buttonOk"; Layout.minimumWidth: 80; text: tr("Ok"); primary: true }
        }
    }
}
