import QtQuick

Row {
    x: Math.floor(-width / 2)
    spacing: 3
}
