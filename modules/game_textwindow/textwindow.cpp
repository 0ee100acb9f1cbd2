/*
 * Opens a window for each text or door list that the server sends, and returns the edited text to
 * it. Both kinds meet in open(), which records the request, builds the window and ties the two
 * together: closing the window erases the record. The records are kept with the game and not in
 * this object, so init() can open the unanswered ones again after a reload.
 */
#include "game_textwindow/textwindow.h"

#include "engine/ui/item_widget.h"

VELMO_MODULE(game_textwindow, velmo::textwindow::TextWindows)

namespace velmo::textwindow {
namespace {

constexpr int MaxListBytes = 8192;

} // namespace

void TextWindows::init()
{
    scope().on(game().dialogs().textOpened, [this](const ItemText& text) { onGameEditText(text); });
    scope().on(game().dialogs().listOpened, [this](const DoorList& list) { onGameEditList(list); });
    // What the server asked before a reload is still unanswered, and it will not ask again.
    if (game().isOnline()) {
        // open() records each request anew, so the old ones are taken out first. Looping over the
        // live map would meet the entries added on the way and never end.
        for (const auto& [key, request] : std::exchange(openRequests(), {}))
            std::visit([this](const auto& asked) { reopen(asked); }, request);
    }
}

void TextWindows::reopen(const ItemText& text)
{
    onGameEditText(text);
}

void TextWindows::reopen(const DoorList& list)
{
    onGameEditList(list);
}

void TextWindows::destroyWindows()
{
    // Without this, a reload would bring the destroyed windows back.
    openRequests().clear();
    gameScope().clear();
}

void TextWindows::onGameEditText(const ItemText& text)
{
    // A text that fills its limit is read-only: with a maximum of 100, one of 99 bytes can be
    // edited and one of 100 cannot. The empty Save passed below is what tells open() so.
    const bool writable = byteLength(text.text) < text.maxLength;
    const Save save = [this, id = text.id](const QString& edited) { game().dialogs().editText(id, edited); };
    const Widget window = open(tr(writable ? "Edit Text" : "Show Text"), describe(text, writable), text.text,
                               text.maxLength, writable ? save : Save(), text);
    ItemWidget(window["textItem"]).setItemId(text.itemId).show();
}

void TextWindows::onGameEditList(const DoorList& list)
{
    open(
        tr("Edit List"), tr("Enter one name per line."), list.text, MaxListBytes,
        [this, id = list.id, door = list.doorId](const QString& edited) {
            game().dialogs().editList(id, door, edited);
        },
        list);
}

QString TextWindows::describe(const ItemText& text, bool writable) const
{
    if (text.text.isEmpty() && !writable)
        return tr("It is empty.");
    QString description;
    if (!text.writer.isEmpty()) {
        description = tr("You read the following, written by \n%s\n", text.writer);
        if (!text.time.isEmpty())
            description += tr("on %s.\n", text.time);
    } else if (!text.time.isEmpty()) {
        description = tr("You read the following, written on \n%s.\n", text.time);
    }
    // A writable text keeps the line break that sets the hint on its own line; a read-only one has
    // it trimmed off.
    return writable ? description + tr("You can enter new text.") : description.trimmed();
}

Widget TextWindows::open(const QString& title, const QString& description, const QString& text, int maxBytes, Save save,
                         const Request& request)
{
    auto& requests = openRequests();
    // One past the highest key still open, so the map stays in the order of opening: with 0 and 2
    // open, the next is 3.
    const int key = requests.empty() ? 0 : requests.rbegin()->first + 1;
    requests.emplace(key, request);

    const Widget window = gameScope().create("textwindow", ui().root());
    window.set("title", title).set("writable", bool(save));
    window["description"].setText(description);
    const Widget field = window["text"].setText(text);

    // Captures by value, since the window lives on after open() returns.
    const Action close = [this, window, key] {
        openRequests().erase(key);
        window.destroy();
    };
    window["cancelButton"].onClick(close);
    window["okButton"].onClick(close);
    if (save) {
        // The limit counts bytes, not characters. Setting the shortened text may raise another
        // edit, which then finds nothing left to cut and stops there.
        field.set("cursorPosition", text.size()).onEdit([field, maxBytes](const QString& edited) {
            if (const QString fitting = cutBytes(edited, maxBytes); fitting != edited)
                field.setText(fitting).set("cursorPosition", fitting.size());
        });
        window["okButton"].onClick([=] {
            // The text is read and sent before close() destroys the field that holds it.
            save(cutBytes(field.text(), maxBytes));
            close();
        });
        window.setFocusProxy(field);
    } else {
        // Enter closes a window that is only read; in an editable one it is needed for line
        // breaks.
        window.onEnter(close);
    }
    // Closing by any other way runs the same action, so the request is forgotten then too.
    return window.onClose(close).present();
}

} // namespace velmo::textwindow
