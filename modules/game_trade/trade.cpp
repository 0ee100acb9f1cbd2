/*
 * Runs a trade between two players as a view of what the server reports. Clicks only send
 * requests; the offers change when a STATE message arrives and the picker when a LIST message
 * does, and each leads to a redraw. An invitation has its own box and timer, which end when the
 * trade opens. Both sides must be ready before either can confirm, and the server ends the trade
 * with DONE or CLOSE.
 */
#include "game_trade/trade.h"

#include "engine/world/creature.h"
#include "engine/world/map.h"
#include "gamelib/formatting.h"

VELMO_MODULE(game_trade, velmo::trade::Trade)

namespace velmo::trade {
namespace {

constexpr int OPCODE = 87;

// A negative value means that no IV is known, while 0 is a real one and is shown.
QString ivSuffix(int iv)
{
    return iv >= 0 ? format("  |  IV %d%%", iv) : QString();
}

} // namespace

void Trade::init()
{
    m_channel = scope().channel(OPCODE, MultiPart);
    listen();
    m_window = scope().window("trade", [this](const Widget& window) { wire(window); });
    // Nothing is sent here: close() is used and not cancel(), which would write to the channel.
    scope().onGameEnd([this] {
        closeInvitation();
        close();
    });
}

void Trade::wire(const Widget& window)
{
    window.onClose([this] { cancel(); });
    window["cancelButton"].onClick([this] { cancel(); });
    for (const QString tab : {"BAG", "TEAM"}) {
        window["tab" + tab].onClick([this, tab] {
            // Cleared before the request, because requestList() reads the field. The tab itself
            // switches when the answer arrives.
            m_window["searchEdit"].setText({});
            requestList(tab);
        });
    }
    window["searchButton"].onClick([this] { requestList(m_tab); });
    window["searchEdit"].onEnter([this] { requestList(m_tab); });
    window["readyButton"].onClick([this] {
        // Being ready takes the other side's changes as seen. The mark leaves the panel at the
        // next drawOffers().
        m_state.changedNotice = false;
        m_channel.send("READY");
    });
    window["confirmButton"].onClick([this] { m_channel.send("CONFIRM"); });
}

void Trade::invite(qint64 creatureId)
{
    const CreaturePtr creature = game().map().creature(static_cast<CreatureId>(creatureId));
    // An id that is not on the map, a creature that is no player and the player's own character
    // are passed over silently.
    if (creature && creature->isPlayer() && !creature->isLocalPlayer())
        m_channel.send("INVITE", creature->id(), creature->name);
}

void Trade::cancel()
{
    // A trade that is no longer shown has nothing to cancel. Since close() hides the window first,
    // a repeated call sends no second CANCEL.
    if (!m_window.isVisible())
        return;
    close();
    m_channel.send("CANCEL");
}

void Trade::listen()
{
    m_channel.on("INVITE", [this](const Message& message) { showInvitation(message.head()); });
    m_channel.on("OPEN", [this](const Message& message) { open(message.head()); });
    m_channel.on("LIST", [this](const Message& message) {
        // A list that names no tab belongs to the current one.
        m_tab = message.head().text(2, m_tab);
        m_cards = PickerCard::readAll(message);
        drawPicker();
    });
    m_channel.on("STATE", [this](const Message& message) {
        m_state.apply(message);
        drawOffers();
    });
    m_channel.on("DONE", [this](const Message&) { close(); });
    m_channel.on("CLOSE", [this](const Message&) { close(); });
}

void Trade::showInvitation(const Record& record)
{
    // An earlier invitation gives way to the new one without an answer being sent for it.
    closeInvitation();
    // The inviter's number is copied, as the record belongs to a message that is gone when the
    // player clicks.
    const auto answer = [this, inviter = record.number(2)](bool accepted) {
        m_channel.send("ANSWER", inviter, accepted ? 1 : 0);
        closeInvitation();
    };
    m_inviteBox = scope().create("TradeInvite", ui().root());
    m_inviteBox["inviteText"].setText(
        format("%s (Lv %s) quer trocar itens/pokemons com voce.", record.text(3, "?"), record.text(4, "?")));
    m_inviteBox["acceptInvite"].onClick([answer] { answer(true); });
    m_inviteBox["refuseInvite"].onClick([answer] { answer(false); });
    m_inviteBox.onClose([answer] { answer(false); }).present();
    // Comes last because it writes into the box made above. Without a time in the message it
    // starts at 30 seconds.
    countDown(record.number(5, 30));
}

// Shows the time and calls itself a second later with one less: 2 shows "2s", then "1s", and 0
// closes the box. Running out sends no ANSWER, unlike the refuse button.
void Trade::countDown(qint64 seconds)
{
    if (seconds <= 0)
        return closeInvitation();
    m_inviteBox["inviteTime"].setText(format("Expira em %ds", seconds));
    m_inviteEvent = scope().after(1s, [this, seconds] { countDown(seconds - 1); });
}

void Trade::closeInvitation()
{
    // The timer goes before the box, so that no later tick writes into a box that is destroyed.
    m_inviteEvent.cancel();
    m_inviteBox.destroy();
}

void Trade::open(const Record& record)
{
    closeInvitation();
    // A fresh state, so that nothing of an earlier trade shows. The limit is 20 lines when the
    // message gives none.
    m_state = {.otherName = record.text(3, "?"), .maxEntries = record.number(5, 20)};
    m_cards.clear();
    m_tab = "BAG";
    m_window["searchEdit"].setText({});
    m_window["titleLabel"].setText("TROCA COM " + m_state.otherName.toUpper());
    m_window["theirTitle"].setText("OFERTA DE " + m_state.otherName.toUpper());
    m_window["subtitleLabel"].setText(
        format("Lv %s  |  fiquem a ate %s sqm", record.text(4, "?"), record.text(6, "3")));
    drawOffers();
    m_window.show();
}

// Ends the trade on this side without telling the server, which suits DONE and CLOSE. cancel()
// adds the message.
void Trade::close()
{
    m_window.hide();
    m_state = {};
    m_cards.clear();
}

void Trade::requestList(const QString& tab)
{
    m_channel.send("LIST", tab, searchText(m_window["searchEdit"].text()));
}

void Trade::showNamedGoods(const Widget& widget, const Goods& goods) const
{
    showGoods(widget, resources(), goods, PortraitFallback::Shiny);
    widget["name"].setText(goods.name);
    widget.setTooltip(goods.name);
}

void Trade::drawOffers()
{
    const Side& mine = m_state.mine;
    const StageLine stage = m_state.stageLine();
    drawSide(m_window["myOffer"], mine, true);
    drawSide(m_window["theirOffer"], m_state.theirs, false);
    m_window["myCount"].setText(format("%d/%d linhas", mine.entries.size(), m_state.maxEntries));
    m_window["theirCount"].setText(m_state.theirCount());
    // Once ready, the player cannot press it again until a new state takes the readiness back.
    // Confirming needs both sides ready and is open until the own confirmation is in.
    m_window["readyButton"].setEnabled(!mine.ready && !m_state.isEmpty());
    m_window["confirmButton"].setEnabled(mine.ready && m_state.theirs.ready && !mine.confirmed);
    m_window["stageLabel"].setText(stage.text).setColor(stage.color);
    // The cards show what is already offered, so they are redrawn with the offers.
    drawPicker();
}

void Trade::drawSide(const Widget& panel, const Side& side, bool own)
{
    // The mark for a change appears only on the other side's panel, since the player knows of
    // their own changes.
    panel.set("ready", side.ready).set("confirmed", side.confirmed).set("changed", !own && m_state.changedNotice);
    panel[own ? "myList" : "theirList"].setRows(side.entries, [this, own](const Widget& row, const OfferEntry& entry) {
        showNamedGoods(row, {entry.isPokemon(), entry.name, entry.clientId});
        const Widget sub = row["sub"].setColor(entry.isPokemon() ? palette::gold : palette::quiet);
        sub.setText(entry.isPokemon() ? format("Pokemon  |  Lv %d", entry.level) + ivSuffix(entry.iv)
                                      : "Quantidade: " + amountText(entry.count));
        // Removal names the entry by its own index and not by its row. Only the player's rows show
        // the button.
        row["removeButton"].setVisible(own).onClick([this, index = entry.index] { m_channel.send("DEL", index); });
    });
}

void Trade::drawPicker()
{
    const bool team = m_tab == u"TEAM";
    m_window["tabBAG"].setOn(m_tab == u"BAG");
    m_window["tabTEAM"].setOn(team);
    if (m_cards.empty())
        m_window["listHint"].setText(team ? "Nenhum pokemon na equipe." : "Nada encontrado na mochila.");
    else
        m_window["listHint"].setText(team ? "Pokemons da sua equipe (recolha antes os que estao fora da ball)."
                                          : "Itens da sua mochila. Escolha a quantidade e clique em Ofertar.");
    m_window["grid"].setRows(m_cards, [this](const Widget& widget, const PickerCard& card) {
        showNamedGoods(widget, {card.isPokemon, card.name, card.clientId});
        widget.set("offered", m_state.offered(card) != nullptr);
        widget["qty"].setVisible(!card.isPokemon);
        card.isPokemon ? showPokemonCard(widget, card) : showItemCard(widget, card);
    });
}

void Trade::showPokemonCard(const Widget& widget, const PickerCard& card)
{
    const bool offered = m_state.offered(card) != nullptr;
    widget["sub"].setText("Lv " + card.level + ivSuffix(card.iv));
    // A Pokémon out of its ball cannot be added, nor can one already in the trade. When both are
    // true, the text speaks of the ball.
    const Widget button = widget["addButton"].setEnabled(!card.busy && !offered);
    button.setText(card.busy ? "Fora da ball" : offered ? "Na troca" : "+ Ofertar");
    button.setTooltip(card.busy ? card.name + " esta fora da ball. Recolha para oferecer." : QString());
    // "T" marks a reference from the team, where showItemCard() sends "B".
    button.onClick([this, ref = card.ref] { m_channel.send("ADD", "T", ref); });
}

void Trade::showItemCard(const Widget& widget, const PickerCard& card)
{
    const OfferEntry* entry = m_state.offered(card);
    // What can still be added: 10 held with 4 offered leave 6. It stops at 0 if the offer exceeds
    // what the card says is held.
    const qint64 free = std::max<qint64>(0, card.held - (entry ? entry->count : 0));
    widget["sub"].setText(entry ? format("Tem %s  |  troca %s", amountText(card.held), amountText(entry->count))
                                : "Tem: " + amountText(card.held));
    const Widget button =
        widget["addButton"].setEnabled(free > 0).setText(free > 0 ? "+ Ofertar" : "Na troca").setTooltip({});
    // The field starts with all that is left, and Enter acts as a click on the button.
    const Widget quantity = widget["qty"].setText(QString::number(free)).onEnter([button] { button.click(); });
    // The amount is read at the click, so it is what the player typed last, while the free count
    // is the one from this drawing.
    button.onClick(
        [this, quantity, free, ref = card.ref] { m_channel.send("ADD", "B", ref, amountOf(quantity.text(), free)); });
}

} // namespace velmo::trade
