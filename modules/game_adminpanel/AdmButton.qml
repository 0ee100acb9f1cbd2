import QtQuick
import QtQuick.Layouts
import Velmo

Button {
    id: button

    // Set on a button that asks twice: what it reads while armed. It keeps one width for both captions, so that
    // arming moves neither it nor its neighbours under the second click.
    property string armedText
    property string restText

    height: Theme.controlHeight
    font.pixelSize: Theme.fontSmall
    Layout.preferredWidth: armedText ? Math.ceil(Math.max(rest.advanceWidth, armed.advanceWidth)) + 2 * padding : -1
    Component.onCompleted: restText = text

    TextMetrics { id: rest; font: button.font; text: button.restText }
    TextMetrics { id: armed; font: button.font; text: button.armedText }
}
