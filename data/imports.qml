import QtQuick
import QtQuick.Layouts
import QtQuick.Templates

// Names the plugins that the login window needs, so that they are loaded ahead of it.
QtObject {}
