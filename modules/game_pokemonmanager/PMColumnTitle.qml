import QtQuick
import Velmo

Caption {
    width: 52
    color: Theme.hint
    horizontalAlignment: Text.AlignHCenter
}
