import QtQuick
import Velmo

Badge {
    height: 15
    visible: text !== ""
}
