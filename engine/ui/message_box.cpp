/*
 * Builds a message box widget from the struct's fields and wires each button to close it and run
 * its action.
 */
#include "engine/ui/message_box.h"

#include "engine/ui/ui.h"

namespace velmo {

Widget MessageBox::display(Ui& ui) const
{
    const Widget box = ui.root().add("MessageBox", "messageBox");
    box.set("title", title).set("kind", static_cast<int>(kind)).set("centred", centred)["messageText"].setText(text);

    const int count = static_cast<int>(buttons.size());
    for (int index = 0; index < count; ++index) {
        // Holds its own copy of the action, so the `MessageBox` may be gone by the time of the
        // press.
        const Action press = [box, action = buttons[index].action] {
            box.destroy();
            if (action)
                action();
        };
        // Adding the count turns -1 into the last index: with three buttons, (-1 + 3) % 3 is 2.
        const bool isDefault = index == (enterButton + count) % count;
        box["buttons"].add("Button").setText(buttons[index].text).set("primary", isDefault).onClick(press);
        if (isDefault)
            box.onEnter(press);
        if (index == (escapeButton + count) % count)
            box.onClose(press);
    }
    return box.present();
}

} // namespace velmo
