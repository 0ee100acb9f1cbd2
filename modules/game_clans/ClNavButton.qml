import QtQuick
import QtQuick.Layouts
import Velmo

Button {
    Layout.fillWidth: true
    primary: Ui.isOn
}
