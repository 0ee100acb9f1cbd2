import QtQuick

Item {
    objectName: "nameDiagnostics"
    anchors.fill: parent
}
