import QtQuick
import Velmo

// "ON" on a green pill while `lit`, and "OFF" otherwise.
Badge {
    property bool lit: false

    text: lit ? "ON" : "OFF"
    textColor: lit ? "white" : Theme.quiet
    color: lit ? "#2e8b4f" : "#1a2a40"
}
