import QtQuick
import Velmo

Rectangle {
    id: root

    // The knob's displacement from the centre.
    property point knob

    height: width
    radius: width / 2
    color: Theme.alpha(Theme.window, 0.5)
    border { color: Theme.alpha(Theme.text, 0.45); width: 2 }

    Repeater {
        model: 4

        Item {
            anchors.fill: parent
            rotation: index * 90

            Picture { x: (parent.width - width) / 2; y: Theme.gap; opacity: 0.7; image: "/images/ui/up" }
        }
    }

    Rectangle {
        objectName: "pointer"
        x: (root.width - width) / 2 + root.knob.x
        y: (root.height - height) / 2 + root.knob.y
        width: 52
        height: width
        radius: width / 2
        border { color: root.Ui.isOn ? Theme.gold : Theme.quiet; width: 2 }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.hovered }
            GradientStop { position: 1; color: Theme.panel }
        }
    }
}
