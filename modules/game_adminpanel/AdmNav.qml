import QtQuick
import QtQuick.Layouts
import Velmo

PageButton {
    Layout.fillWidth: true
    height: 30
}
