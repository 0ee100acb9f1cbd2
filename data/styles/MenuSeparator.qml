import QtQuick
import QtQuick.Layouts
import Velmo

Separator {
    Layout.fillWidth: true
    Layout.margins: 3
}
