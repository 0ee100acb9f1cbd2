import QtQuick
import QtQuick.Layouts
import Velmo

// Every stock widget, for the toolkit's tests and for looking at the theme.
Item {
    anchors.fill: parent

    MainWindow {
        objectName: "window"
        title: "Galeria"
        image: "/images/clienticon"
        implicitWidth: 560
        implicitHeight: 440

        RowLayout {
            anchors.fill: parent
            spacing: Theme.padding

            ColumnLayout {
                Layout.preferredWidth: 1
                spacing: Theme.gap

                TabBar { objectName: "tabs"; Layout.fillWidth: true }
                Caption { text: "CAMPOS" }
                SearchField { objectName: "field"; Layout.fillWidth: true }
                PasswordField { text: "secret"; Layout.fillWidth: true }
                RowLayout {
                    SpinBox { objectName: "spin"; minimum: 10; maximum: 5000; value: 1200 }
                    ComboBox { objectName: "combo"; options: ["Nome", "Nivel"]; Layout.fillWidth: true }
                }
                RowLayout {
                    CheckBox { objectName: "check"; text: "Lembrar" }
                    RadioButton { text: "Radio"; Ui.isOn: true }
                    Chip { text: "Todos"; Ui.isOn: true }
                    Badge { text: "NOVO" }
                }
                Slider { objectName: "slider"; value: 40; Layout.fillWidth: true }
                ProgressBar { ratio: 0.6; text: "60%"; Layout.fillWidth: true }
                TextArea { objectName: "area"; Layout.fillWidth: true; Layout.fillHeight: true }
                RowLayout {
                    Button { objectName: "button"; text: "Enviar"; primary: true }
                    Button { text: "Soltar"; danger: true }
                    Button { objectName: "off"; text: "Vender"; enabled: false; Ui.tooltip: "Nada a vender" }
                    IconButton { image: "/images/ui/plus"; text: "Mais" }
                }
            }

            List {
                objectName: "list"
                Layout.preferredWidth: 1
                Layout.fillWidth: true
                Layout.fillHeight: true
                selectable: true
                emptyText: "Nada aqui."
                row: Card {
                    objectName: "row"
                    height: 32

                    Label { objectName: "name"; anchors.fill: parent; leftPadding: Theme.gap }
                }
            }
        }
    }

    SidePanel { objectName: "left"; height: parent.height }
    SidePanel { objectName: "right"; height: parent.height; anchors.right: parent.right }
}
