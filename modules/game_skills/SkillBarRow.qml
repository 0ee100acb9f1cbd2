import QtQuick
import Velmo

// A row with a bar, which a click hides and shows.
SkillRow {
    property alias fillColor: bar.fillColor
    property bool barShown: true

    height: barShown ? 21 : 15
    Ui.cursor: Qt.PointingHandCursor
    Ui.onClicked: barShown = !barShown

    ProgressBar {
        id: bar
        objectName: "percent"
        y: 15
        width: parent.width
        height: 5
        visible: parent.barShown
        fillColor: Theme.accent
    }
}
