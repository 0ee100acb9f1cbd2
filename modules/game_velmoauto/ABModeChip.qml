import QtQuick
import Velmo

Chip { textColor: Ui.isOn ? Theme.gold : "#9fb3c8" }
