import QtQuick
import Velmo

// A small panel over the map. The player moves it by a `DragHandle` inside it.
// Nothing is drawn beyond its edges.
Rectangle {
    // It has become a phone icon, and draws nothing itself.
    property bool bare: false
    property color plate: Theme.glass

    radius: Theme.radius
    color: bare ? "transparent" : plate
    border.color: Theme.line
    border.width: bare ? 0 : 1
    layer.enabled: cachePanels
    layer.effect: PanelLayer {}
    Ui.solid: true
}
