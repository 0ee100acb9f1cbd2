import QtQuick
import Velmo

Chip {
    padding: Theme.gap
}
