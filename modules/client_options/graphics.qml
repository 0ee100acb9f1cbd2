import QtQuick
import Velmo

OptionsPage {
    Row {
        spacing: Theme.large

        RadioButton { objectName: "opengl1"; text: "OpenGL 1" }
        RadioButton { objectName: "opengl2"; text: "OpenGL 2" }
        RadioButton { objectName: "directx9"; text: "DirectX 9"; enabled: false; visible: false }
    }

    CheckBox { objectName: "vsync"; text: tr("Vertical sync (from the next start)") }
    CheckBox { objectName: "showFps"; text: tr("Show frame rate") }
    CheckBox { objectName: "fullscreen"; text: tr("Full screen"); Ui.tooltip: "Ctrl+Shift+F" }
    CheckBox { objectName: "dontStretchShrink"; text: tr("Do not stretch or shrink the map") }
    CheckBox { objectName: "enableLights"; text: tr("Enable lights") }
    OptionSlider { key: "ambientLight"; minimum: 0; maximum: 100 }
    OptionSlider { key: "backgroundFrameRate"; minimum: 10; maximum: 201 }
    OptionSlider { key: "foregroundFrameRate"; minimum: 10; maximum: 61 }
}
