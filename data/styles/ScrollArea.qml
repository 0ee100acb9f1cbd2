import QtQuick
import QtQuick.Templates as T
import Velmo

// Stacks its children in a column that scrolls. A child takes its width with `width: parent.width`.
Item {
    id: root

    default property alias contents: column.data
    property alias spacing: column.spacing
    property alias contentY: view.contentY
    property alias scrollBar: bar
    readonly property alias contentHeight: view.contentHeight
    property bool alwaysShowBar: false
    property bool overflows: false
    // For rows of one height: from the top of one to the top of the next. The view then ends on a whole row.
    property int rowPitch: 0

    function scrollTo(y) {
        view.contentY = Math.max(0, Math.min(y, view.contentHeight - view.height))
    }

    function scrollToEnd() {
        column.forceLayout()
        scrollTo(view.contentHeight)
    }

    function reveal(rect) {
        column.forceLayout()
        scrollTo(Math.min(rect.y, Math.max(view.contentY, rect.y + rect.height - view.height)))
    }

    // Not a binding: the bar narrows the contents, which may change their height.
    function checkOverflow() {
        overflows = view.contentHeight > view.height + 0.5
    }

    implicitWidth: 160
    implicitHeight: 120
    Ui.content: column
    Ui.solid: true
    onContentHeightChanged: Qt.callLater(checkOverflow)

    Flickable {
        id: view
        readonly property int wholeRows: root.rowPitch > 0 ? Math.floor((root.height + root.spacing) / root.rowPitch) : 0

        width: parent.width
        height: wholeRows > 0 ? wholeRows * root.rowPitch - root.spacing : root.height
        onHeightChanged: Qt.callLater(root.checkOverflow)
        contentHeight: column.height
        interactive: false
        clip: true
        Ui.solid: true

        T.ScrollBar.vertical: ScrollBar {
            id: bar
            visible: root.overflows || root.alwaysShowBar
        }

        Column {
            id: column
            width: view.width - (root.overflows || root.alwaysShowBar ? bar.width + 1 : 0)
        }
    }
}
