import QtQuick
import Velmo

OptionsPage {
    CheckBox { objectName: "enableAudio"; text: tr("Enable audio") }
    CheckBox { objectName: "enableMusicSound"; text: tr("Enable music") }
    OptionSlider { key: "musicSoundVolume"; minimum: 0; maximum: 100 }
}
