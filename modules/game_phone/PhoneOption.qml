import QtQuick
import Velmo

// A choice of the options card; a dangerous one is red and asks for a second click.
Button {
    property bool risky: false

    width: parent ? parent.width : 200
    textColor: risky ? "#ff8a8a" : "#dce8f5"
    border.color: risky ? "#e04848" : "#24415f"
}
