import QtQuick
import Velmo

Paragraph {
    objectName: "text"
    x: Theme.gap
    width: (parent?.width ?? 0) - 2 * Theme.gap
    topPadding: Theme.small
    bottomPadding: Theme.small
    color: Theme.quiet
    font.pixelSize: Theme.fontSmall
}
