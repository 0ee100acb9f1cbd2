pragma Singleton
import QtQuick

// The theme. In layouts, an eight-digit colour is #AARRGGBB.
QtObject {
    readonly property color gold: colors.gold
    readonly property color success: colors.success
    readonly property color failure: colors.failure
    readonly property color text: colors.text
    readonly property color quiet: colors.quiet
    readonly property color hint: colors.hint
    readonly property color line: colors.line
    readonly property color ready: colors.ready
    readonly property color warning: colors.warning
    readonly property color alarm: colors.alarm
    readonly property color highlight: colors.highlight
    readonly property color muted: colors.muted
    readonly property color dim: colors.dim
    readonly property color idle: colors.idle
    readonly property color frame: colors.frame
    readonly property color readyLine: colors.readyLine
    readonly property color faintLine: colors.faintLine
    readonly property color accent: colors.accent
    readonly property color ink: "#1d1600"

    // Surfaces, from the deepest to the highest.
    readonly property color well: "#08111f"
    readonly property color window: "#0e1b2e"
    readonly property color panel: "#14263f"
    readonly property color raised: "#1c3456"
    readonly property color hovered: "#264670"
    // Opaque, for what floats over the map: no name shows through its text, and no map is drawn under it.
    readonly property color glass: "#ff0c1828"

    readonly property int tiny: 2
    readonly property int small: 4
    readonly property int gap: 8
    readonly property int padding: 12
    readonly property int large: 16
    readonly property int radius: 6
    readonly property int controlHeight: 28

    readonly property string font: "Inter"
    readonly property int fontTiny: 10
    readonly property int fontSmall: 11
    readonly property int fontNormal: 12
    readonly property int fontLarge: 14
    readonly property int fontHuge: 20

    function alpha(color, opacity) {
        return Qt.rgba(color.r, color.g, color.b, opacity)
    }
}
