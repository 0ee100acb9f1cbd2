import QtQuick
import QtQuick.Layouts
import Velmo

List {
    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: 44
}
