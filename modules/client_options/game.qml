import QtQuick
import Velmo

OptionsPage {
    CheckBox { objectName: "classicControl"; text: tr("Classic control") }
    CheckBox { objectName: "autoChaseOverride"; text: tr("Walking stops the automatic chase") }
    CheckBox { objectName: "smartWalk"; text: tr("Walk diagonally with two keys") }
    CheckBox { objectName: "dashWalk"; text: tr("Dash walking on slow connections") }
    CheckBox { objectName: "showPing"; text: tr("Show connection ping") }
    CheckBox { objectName: "showLeftPanel"; text: tr("Show left panel") }
    CheckBox { objectName: "displayNames"; text: tr("Display creature names") }
    CheckBox { objectName: "displayHealth"; text: tr("Display health bars") }
    CheckBox { objectName: "displayMana"; text: tr("Display mana bar") }
    CheckBox { objectName: "displayText"; text: tr("Display texts on the map") }
    OptionSlider { key: "turnDelay"; minimum: 30; maximum: 250 }
    OptionSlider { key: "hotkeyDelay"; minimum: 30; maximum: 250 }
}
