import QtQuick
import Velmo

Button {
    // A crowded bar keeps only the pictures; the tooltip still names the category.
    iconOnly: parent?.crowded ?? false
    width: iconOnly ? implicitWidth : Math.max(96, implicitWidth)
    padding: Theme.gap
}
