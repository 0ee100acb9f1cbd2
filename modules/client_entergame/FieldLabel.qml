import QtQuick
import Velmo

Caption {
    topPadding: Theme.gap
    bottomPadding: Theme.small
    font.pixelSize: Theme.fontSmall
}
