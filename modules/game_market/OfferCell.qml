import QtQuick
import Velmo

// A cell of an offer's row; warned cells stand out in orange.
Label {
    property bool warned: false

    leftPadding: Theme.small
    rightPadding: Theme.small
    color: warned ? "#ee9a00" : Theme.text
    font.pixelSize: Theme.fontSmall
    font.weight: warned ? Font.DemiBold : Font.Normal
}
