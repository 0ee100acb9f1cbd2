import QtQuick
import Velmo

TextField {
    id: root

    property int value: 0
    property int minimum: 0
    property int maximum: 100
    property int step: 1
    property bool showButtons: true
    // What stands between the groups of three digits; the game's own windows write amounts with ".".
    property string separator: ","
    // Shows no digits, so that its placeholder says what a value not yet chosen stands for.
    property bool blank: false
    // The layout sets the value and the range in no fixed order, so nothing is limited before it is done.
    property bool complete: false

    function limited(number) {
        return complete ? Math.max(minimum, Math.min(maximum, number)) : number
    }

    function display() {
        text = blank ? "" : value.toLocaleString(Qt.locale("en_US"), "f", 0).replace(/,/g, separator)
    }

    function typed() {
        return parseInt(text.replace(/[,.]/g, "")) || 0
    }

    implicitWidth: 84
    rightPadding: showButtons ? 22 : Theme.gap
    inputMethodHints: Qt.ImhDigitsOnly
    validator: RegularExpressionValidator { regularExpression: /-?[0-9,.]{0,13}/ }

    // What is being typed may lie below the minimum for a while; it is put right when the field is left.
    onTextEdited: {
        value = limited(typed())
        if (typed() > maximum)
            display()
    }
    onActiveFocusChanged: activeFocus ? selectAll() : display()
    onValueChanged: {
        if (value !== limited(value))
            value = limited(value)
        else if (!activeFocus || value !== limited(typed()))
            display()
    }
    onBlankChanged: if (!activeFocus || !blank) display()
    onMinimumChanged: value = limited(value)
    onMaximumChanged: value = limited(value)
    Keys.onUpPressed: value = limited(value + step)
    Keys.onDownPressed: value = limited(value - step)
    Component.onCompleted: {
        complete = true
        value = limited(value)
        display()
    }

    Repeater {
        model: root.showButtons ? 2 : 0

        IconButton {
            required property int index

            objectName: index === 0 ? "up" : "down"
            x: root.width - width - 1
            y: 1 + index * height
            width: 18
            height: root.height / 2 - 1
            iconSize: 9
            flat: true
            image: "/images/ui/" + objectName
            Ui.onClicked: root.value = root.limited(root.value + (index === 0 ? root.step : -root.step))
        }
    }
}
