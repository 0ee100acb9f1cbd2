import QtQuick
import Velmo

IconButton {
    // The picture is its owner's and not one of the bar's, so it gets a plate of ours.
    property bool raw: false
    readonly property bool shown: Ui.shown

    flat: !raw
    iconSize: Ui.hovered ? 28 : raw ? 24 : 26
}
