import QtQuick

Item {
    objectName: "spacer"
    width: 1
    height: 6
}
