/*
 * Draws the daycare from the last state the server sent and turns clicks into requests on the same
 * channel. A STATE message replaces the stored state, while OPEN and CLOSE show and hide the
 * window. One pair is selected at a time, and most of the drawing depends on it, so choosing
 * another tab redraws everything. Between messages a timer of one second counts the stored seconds
 * down and redraws only the timer part. The selected pair and the state are kept over a reload of
 * the modules.
 */
#include "game_daycare/daycare.h"

#include "engine/core/resources.h"
#include "gamelib/formatting.h"
#include "gamelib/player_market_offer.h"
#include "gamelib/portrait.h"

VELMO_MODULE(game_daycare, velmo::daycare::Daycare)

namespace velmo::daycare {
namespace {

constexpr int OPCODE = 85;
constexpr std::array IvLabels{"HP", "ATK", "DEF", "SpA", "SpD", "VEL"};

/// What the window showed when the modules were reloaded.
struct Kept {
    DaycareState state;
    int pair = 1;
};

// Falls back to the "unknown" picture in the same folder when the type has none of its own.
QString eggPicture(Module& module, const QString& type)
{
    const QString folder = module.scope().folder() + "/eggs";
    const QString path = picturePath(folder, type);
    return module.resources().hasPicture(path) ? path : folder + "/unknown";
}

} // namespace

void Daycare::init()
{
    m_channel = scope().channel(OPCODE, MultiPart);
    m_channel.on("OPEN", [this](const Message&) { open(); });
    m_channel.on("STATE", [this](const Message& message) {
        m_state = DaycareState::read(message);
        // A closed window is drawn when it opens: a state that only refreshes it builds nothing.
        if (m_window.isVisible()) {
            redraw();
            startTick();
        }
    });
    // The server already knows, so no "CLOSE" goes back to it.
    m_channel.on("CLOSE", [this](const Message&) { hide(true); });
    m_window = scope().window("daycare", [this](const Widget& window) { wire(window); });
    scope().prepareAtGameStart(m_window, [this](const Widget&) { redraw(); });
    scope().onGameEnd([this] {
        hide(true);
        // An unlock waiting for its confirmation must not carry over into the next game. The lock
        // is redrawn only if there was one.
        if (std::exchange(m_unlockArmed, false))
            drawLock();
    });
    scope().onExit([this] {
        // Stored only while online, since the copy belongs to the running game.
        if (game().isOnline())
            *game().keptForGame<Kept>() = {m_state, m_pair};
    });
    scope().reopenAfterReload(m_window, "daycare", [this] {
        // Both members are restored before the drawing, which reads them.
        std::tie(m_state, m_pair) = std::pair(game().keptForGame<Kept>()->state, game().keptForGame<Kept>()->pair);
        redraw();
        open();
    });
}

void Daycare::wire(const Widget& window)
{
    window.onClose([this] { hide(); });
    window["collectButton"].onClick([this] { m_channel.send("COLLECT", m_pair); });
    window["unlockButton"].onClick([this] { unlock(); });
}

// Tells the server only when the player closes a window that is showing, so a second call sends
// nothing. The check has to come before the window is hidden.
void Daycare::hide(bool fromServer)
{
    if (m_window.isVisible() && !fromServer)
        m_channel.send("CLOSE");
    m_window.hide();
    m_tick.cancel();
    // Without this reset startTick() would take the timer for running and never start it again.
    m_ticking = false;
}

void Daycare::open()
{
    redraw();
    m_window.show();
    startTick();
}

// At most one timer may run: each tick takes a second off the stored state, so two would make the
// time run twice as fast.
void Daycare::startTick()
{
    if (std::exchange(m_ticking, true))
        return;
    m_tick = scope().every(1s, [this] {
        // The window went away without hide(); this stops the timer and sends nothing.
        if (!m_window.isVisible())
            return hide(true);
        m_state.countDown();
        drawCountdown();
    });
}

// Takes two clicks. The first finds the flag false, sets it and only changes the button to
// "Confirmar"; the second finds it true, sends the request and clears it.
void Daycare::unlock()
{
    if (std::exchange(m_unlockArmed, !m_unlockArmed))
        m_channel.send("UNLOCK", m_pair);
    drawLock();
}

void Daycare::redraw()
{
    // A new state may have fewer pairs: with pair 3 selected and 2 left, the selection returns to
    // pair 1. This comes first because everything below draws the selected pair.
    if (m_pair > m_state.pairs)
        m_pair = 1;
    m_window.widget().set("atNpc", m_state.atNpc).set("locked", m_state.isLocked(m_pair));
    m_window["walletLabel"].setText(amountText(m_state.donate));
    drawTeam();
    drawPairs();
    drawLock();
    drawAccelerators();
    drawEggs();
    drawCountdown();
}

void Daycare::showPokemon(const Widget& card, const Pokemon& pokemon) const
{
    card["portrait"].setImage(portraitPath(resources(), pokemon.name, PortraitFallback::Shiny));
    showGender(card["gender"], pokemon.genes.gender);
    showStars(card["stars"], pokemon.genes);
}

void Daycare::drawTeam()
{
    const bool full = m_state.inCare(m_pair, 1) && m_state.inCare(m_pair, 2);
    // The last Pokémon of the team cannot be left: with a team of one, every button is disabled. A
    // full pair, a locked one or being away from the NPC disables them too.
    const bool canLeave = m_state.atNpc && !m_state.isLocked(m_pair) && !full && m_state.team.size() > 1;
    m_window["teamTitle"].setText(m_state.team.empty() ? "SUA EQUIPE (vazia)" : "SUA EQUIPE");
    m_window["teamList"].setRows(m_state.team, [this, canLeave](const Widget& row, const Pokemon& pokemon) {
        const PokemonGenes& genes = pokemon.genes;
        showPokemon(row, pokemon);
        row["name"].setText(format("%s  Lv %d", pokemon.name, pokemon.level));
        row["sub"].setText(format("%s  |  IV %d%%", pokemon.types, genes.ivPct)
                           + (genes.boost > 0 ? format("  |  +%d", genes.boost) : QString()));
        row.setTooltip(pokemon.busy ? "Recolha o pokemon para deixar na Creche." : "");
        const Widget button =
            row["actionButton"].setText(pokemon.busy ? "Fora" : "Deixar").setEnabled(canLeave && !pokemon.busy);
        // Takes the slot number by value, since the Pokémon belongs to a state that the next
        // message replaces.
        button.onClick([this, slot = pokemon.slot] { m_channel.send("DEP", slot, m_pair); });
    });
}

// A null Pokémon marks the slot as not filled and leaves its other widgets untouched.
void Daycare::drawCareSlot(const Widget& slot, const Pokemon* pokemon)
{
    slot.set("filled", pokemon != nullptr);
    if (!pokemon)
        return;
    showPokemon(slot, *pokemon);
    slot["name"].setText(pokemon->name);
    slot["info"].setText(format("Lv %d  |  %s", pokemon->level, pokemon->types)
                         + (pokemon->nature.isEmpty() ? QString() : "  |  " + pokemon->nature));
    slot["ivLabel"].setText(format("IV %d%%%s", pokemon->genes.ivPct, pokemon->genes.isPerfect() ? "  PERFEITO" : ""));
    slot["ivPanel"].fill("DayIvBar", pokemon->ivs, [](const Widget& bar, int iv, int index) {
        // There are six labels, but more values may arrive; a seventh bar is labelled "?".
        bar.set("label", index < std::ssize(IvLabels) ? IvLabels[index] : "?").set("iv", iv);
    });
    // The slot number alone says which Pokémon to return, as it runs through all pairs: the first
    // slot of pair 2 is 3.
    slot["actionButton"].setEnabled(m_state.atNpc).onClick([this, careSlot = pokemon->slot] {
        m_channel.send("WD", careSlot);
    });
}

void Daycare::drawPairs()
{
    m_window["pairBar"].set("pairs", m_state.pairs);
    // The vector only gives the number of tabs; its values are unused and the pair comes from the
    // index.
    m_window["pairBar"].fill("DayPairTab", std::vector<int>(m_state.pairs), [this](const Widget& tab, int, int index) {
        const int pair = index + 1;
        const bool locked = m_state.isLocked(pair);
        const PairStatus status = m_state.status(pair);
        tab.setText(format("%sCasal %d%s", locked ? "x " : "", pair, status.isReady() ? " !" : ""));
        tab.setTooltip(locked ? format("Bloqueado. Liberar custa %s.", m_state.price(pair)) : status.text);
        tab.set("locked", locked).setOn(pair == m_pair).onClick([this, pair] {
            m_pair = pair;
            // A confirmation begun for one pair must not unlock another.
            m_unlockArmed = false;
            redraw();
        });
    });

    const Pokemon* first = m_state.inCare(m_pair, 1);
    const Pokemon* second = m_state.inCare(m_pair, 2);
    drawCareSlot(m_window["slot1"], first);
    drawCareSlot(m_window["slot2"], second);
    const PairStatus status = m_state.status(m_pair);
    const Widget label = m_window["statusLabel"].setText(m_state.isLocked(m_pair) ? QString() : status.text);
    // Green when the two can breed, the failure colour when at least one is there but they cannot,
    // quiet when both slots are empty.
    label.setColor(status.canBreed ? palette::success : first || second ? palette::failure : palette::quiet);
}

// Pairs are unlocked in order. With 2 unlocked, pair 3 can be bought, while pair 4 shows "Libere o
// casal 3 antes" and a disabled button.
void Daycare::drawLock()
{
    const int next = m_state.unlockedPairs + 1;
    m_window["lockText"].setText(format(m_pair == next ? "Casal %d bloqueado" : "Libere o casal %d antes", next));
    const Widget button = m_window["unlockButton"].setEnabled(m_state.atNpc && m_pair == next);
    button.setText((m_unlockArmed ? "Confirmar: " : "Liberar por ") + m_state.price(m_pair));
}

void Daycare::drawAccelerators()
{
    const bool counting = !m_state.isLocked(m_pair) && m_state.status(m_pair).isCounting();
    m_window["accelPanel"].fill("DayAccel", m_state.accelerators, [&](const Widget& button, const Accelerator& item) {
        const bool usable = m_state.atNpc && counting && item.count > 0;
        button.set("itemId", std::max(0, item.clientId)).setOpacity(usable ? 1 : 0.45);
        button["count"].setText(item.count > 0 ? format("x%d", item.count) : "0");
        button.setTooltip(format("%s%s\nVoce tem: %d%s", item.name, item.instant ? " (ovo pronto na hora)" : "",
                                 item.count, counting ? "" : "\n(so funciona com o casal cruzando)"));
        // The button is only dimmed, not disabled, so the handler has to check for itself.
        button.onClick([this, usable, index = item.index] {
            if (usable)
                m_channel.send("ACCEL", m_pair, index);
        });
    });
}

void Daycare::drawEggs()
{
    // A limit of 0 is left out of the title: "(3)" instead of "(3/6)".
    const QString limit = m_state.mostEggs == 0 ? QString() : format("/%d", m_state.mostEggs);
    m_window["eggTitle"].setText(format("OVOS NA MOCHILA (%d%s)", m_state.eggs.size(), limit));
    m_window["eggList"].setRows(m_state.eggs, [this](const Widget& row, const Egg& egg) {
        row.set("itemId", std::max(0, egg.clientId)).set("ready", egg.isReady()).set("perfect", egg.ivPct >= 100);
        row.setTooltip(egg.tooltip());
        row["egg"].setImage(eggPicture(*this, egg.type));
        row["poke"].setImage(portraitPath(resources(), egg.species, PortraitFallback::Shiny));
        row["name"].setText("Ovo de " + egg.hatchling());
        // Raised to at least 1, so that an egg needing no steps does not divide by zero.
        row["back"].setRatio(double(egg.walked), double(std::max<qint64>(1, egg.needed)));
        row["sub"].setText(egg.isReady() ? "Pronto! Use o ovo ou clique em Chocar."
                                         : format("%s / %s passos", amountText(egg.walked), amountText(egg.needed)));
        row["hatchButton"].onClick([this, id = egg.id] { m_channel.send("HATCH", id); });
    });
}

// Runs on every tick as well as in redraw(), so it touches nothing but the timer, its bar and the
// collect button.
void Daycare::drawCountdown()
{
    const PairStatus status = m_state.status(m_pair);
    const Widget label = m_window["timerLabel"].setColor(status.isReady() ? palette::success : palette::quiet);
    const Widget bar = m_window["timerBack"].set("fillColor", status.isReady() ? palette::success : palette::gold);
    const Widget button =
        m_window["collectButton"].setEnabled(m_state.atNpc && status.isReady() && !m_state.eggLimitReached());
    // No egg is ready or on its way. The collect button was disabled above, and its text stays as
    // it was.
    if (!status.isReady() && !status.isCounting()) {
        label.setText(m_state.atNpc ? "Deixe um casal compativel para fazer ovos." : "");
        bar.setRatio(0);
        return;
    }
    label.setText(status.isReady() ? "Tem um ovo pronto!"
                                   : format("Ovo do casal %d em %s", m_pair, countdownText(status.secondsLeft)));
    // The bar fills as time passes: 21600 seconds left of 86400 give 1 - 0.25 = 0.75.
    bar.setRatio(1 - ratio(double(status.secondsLeft), double(std::max<qint64>(1, m_state.breedingTime))));
    if (m_state.eggLimitReached())
        button.setText(format("Voce ja tem %d ovos", m_state.mostEggs));
    else
        button.setText(m_state.eggFee > 0 ? format("Pegar ovo (%s)", moneyText(m_state.eggFee, "GOLD")) : "Pegar ovo");
}

} // namespace velmo::daycare
