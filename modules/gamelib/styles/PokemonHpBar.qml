import QtQuick
import Velmo

ProgressBar {
    property int percent: 100

    implicitHeight: 6
    ratio: percent / 100
    fillColor: percent > 50 ? Theme.success : percent > 20 ? Theme.gold : Theme.failure
}
