import QtQuick
import Velmo

// A species that a page shows.
CreatureView {
    width: 64
    height: 64
}
