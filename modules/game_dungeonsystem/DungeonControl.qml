import QtQuick
import Velmo

Button {
    height: 30
}
