import QtQuick
import Velmo

Label {
    width: 150
    font.weight: Font.DemiBold
}
