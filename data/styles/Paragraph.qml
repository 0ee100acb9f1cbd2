import QtQuick
import Velmo

Label {
    wrapMode: Text.Wrap
    elide: Text.ElideNone
    verticalAlignment: Text.AlignTop
    lineHeight: 1.1
}
