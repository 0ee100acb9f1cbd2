/*
 * Lists the dungeons the server reports and lets the player ask to enter one. Messages arrive on
 * the channel and pass through receive, which stores the parsed list in m_list; redraw then fills
 * the cards and ends by drawing the detail pane. The chosen dungeon is held in m_selected by key
 * rather than by pointer, so it survives a new list that replaces m_list. Entering goes through a
 * confirmation box, and what is sent is just the key.
 */
#include "game_dungeon/dungeon.h"

#include "engine/core/resources.h"

VELMO_MODULE(game_dungeon, velmo::dungeon::DungeonTerminal)

namespace velmo::dungeon {
namespace {

constexpr int OPCODE = 113;
const Color Free{"#5fd35f"};
const Color Full{"#ff6b6b"};
const Color Soon{"#6f86a8"};
const Color Enough{"#dce8f5"};

} // namespace

void DungeonTerminal::init()
{
    // The callback wires the buttons when the window is built, not here, so its handlers find the
    // finished widgets.
    m_window = scope().window("dungeon", [this](const Widget& window) {
        window.onClose([this] { hide(); });
        window["refreshButton"].onClick([this] { refresh(); });
        window["closeTerminalButton"].onClick([this] { hide(); });
        window["detail"]["enterButton"].onClick([this] { askToEnter(); });
    });
    // "OPEN" and "CLOSE" are whole texts; anything else is read as a list.
    m_channel = scope().channel(OPCODE);
    m_channel.otherwise([this](const Message& message) { receive(message); });
    scope().reopenAfterReload(m_window, "dungeon", m_channel);
}

void DungeonTerminal::receive(const Message& message)
{
    if (message.text() == "OPEN") {
        // The window is drawn before it is shown, from the list that was last received, which may
        // have arrived while it was closed.
        redraw();
        return m_window.show();
    }
    if (message.text() == "CLOSE")
        return hide();
    // A list for a closed terminal is kept for its opening; drawing it would build the window for nothing.
    if (std::optional<DungeonList> list = DungeonList::read(message)) {
        m_list = std::move(*list);
        if (m_window.isVisible())
            redraw();
    }
}

QString DungeonTerminal::picture(const QString& name)
{
    // Gives an empty path when no such picture exists, so the caller sets no image instead of a
    // missing file.
    const QString path = picturePath(scope().folder() + "/arte", name);
    return resources().hasPicture(path) ? path : QString();
}

void DungeonTerminal::redraw()
{
    // Keeps the selection while its key is still listed. On the first draw, or once that dungeon
    // is gone, the first entry is taken; with no entries the key becomes empty and drawDetail
    // shows its prompt.
    if (!m_list.find(m_selected))
        m_selected = m_list.dungeons.empty() ? QString() : m_list.dungeons.front().key;
    m_window["bottomBar"]["tokens"].setText(format("Seus tokens: %d", m_list.tokens));
    m_window["list"].setRows(m_list.dungeons, [this](const Widget& card, const Dungeon& dungeon) {
        card.setTooltip(dungeon.name);
        card["banner"].setImage(picture(dungeon.key));
        card["title"].setText(dungeon.name);
        card["rooms"].setVisible(dungeon.active);
        card["price"].setVisible(dungeon.active);
        card["shade"].setVisible(!dungeon.active);
        card["soon"].setVisible(!dungeon.active);
        // Rooms and price are filled in for active dungeons only, since the two labels are hidden
        // on the others. With 2 of 3 rooms free the label reads "Salas 2/3"; with none free it
        // reads "Lotada" in red.
        if (dungeon.active) {
            card["rooms"]
                .setText(dungeon.free > 0 ? format("Salas %d/%d", dungeon.free, dungeon.rooms) : "Lotada")
                .setColor(dungeon.free > 0 ? Free : Full);
            card["price"].setText(format("%d tokens", dungeon.price));
            card.set("dear", m_list.tokens < dungeon.price);
        }
        card.setOn(dungeon.key == m_selected);
        // The key is copied into the handler because the dungeon belongs to m_list, which the next
        // message may replace before the click.
        card.onClick([this, key = dungeon.key] { select(key); });
    });
    drawDetail();
}

void DungeonTerminal::select(const QString& key)
{
    m_selected = key;
    redraw();
}

void DungeonTerminal::drawDetail()
{
    const Widget detail = m_window["detail"];
    const Widget enter = detail["enterButton"];
    const Dungeon* dungeon = m_list.find(m_selected);
    if (!dungeon) {
        detail["name"].setText("");
        detail["priceInfo"].setText("");
        detail["roomsInfo"].setText("Escolha uma dungeon").setColor(palette::quiet);
        enter.setEnabled(false);
        return;
    }
    detail["art"].setImage(picture(dungeon->key + "_info"));
    detail["name"].setText(dungeon->name.toUpper());
    enter.setTooltip("");
    // The button and its tooltip both come from this check. An inactive dungeon disables the
    // button without a reason, as "Em breve" below already tells why.
    const EntryCheck check = EntryCheck::of(*dungeon, m_list.tokens);
    enter.setEnabled(check.allowed).setTooltip(check.reason);
    if (!dungeon->active) {
        detail["roomsInfo"].setText("Em breve").setColor(Soon);
        detail["priceInfo"].setText("");
        return;
    }
    detail["roomsInfo"]
        .setText(format("Salas livres: %d de %d", dungeon->free, dungeon->rooms))
        .setColor(dungeon->free > 0 ? Free : Full);
    detail["priceInfo"]
        .setText(format("Entrada: %d tokens", dungeon->price))
        .setColor(m_list.tokens >= dungeon->price ? Enough : Full);
}

void DungeonTerminal::askToEnter()
{
    const Dungeon* dungeon = m_list.find(m_selected);
    if (!dungeon)
        return;
    // Each click asks again, in a box of its own.
    const QString key = dungeon->key;
    // The handler holds its own copy of the key, so an answer given after a new list or another
    // selection still enters the dungeon named in the question. "Nao" has no action.
    gameScope().box({.title = "Entrar na dungeon",
                     .text = format("Entrar na %s por %d tokens?", dungeon->name, dungeon->price),
                     .buttons = {{"Sim", [this, key] { m_channel.send("ENTER", key); }}, {"Nao", {}}}});
}

} // namespace velmo::dungeon
