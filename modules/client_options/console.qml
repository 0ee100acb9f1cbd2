import QtQuick
import Velmo

OptionsPage {
    CheckBox { objectName: "showInfoMessagesInConsole"; text: tr("Show info messages in console") }
    CheckBox { objectName: "showEventMessagesInConsole"; text: tr("Show event messages in console") }
    CheckBox { objectName: "showStatusMessagesInConsole"; text: tr("Show status messages in console") }
    CheckBox { objectName: "showTimestampsInConsole"; text: tr("Show timestamps in console") }
    CheckBox { objectName: "showLevelsInConsole"; text: tr("Show levels in console") }
    CheckBox { objectName: "showPrivateMessagesInConsole"; text: tr("Show private messages in console") }
    CheckBox { objectName: "showPrivateMessagesOnScreen"; text: tr("Show private messages on screen") }
}
