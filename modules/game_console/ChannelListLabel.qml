import QtQuick
import Velmo

TextRow {
    // The player's own private channel.
    property bool own: false

    image: own ? "/game_console/images/own" : "/game_console/images/channel"
}
