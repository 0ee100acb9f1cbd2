import QtQuick
import Velmo

Chip {
    objectName: "filter"
}
