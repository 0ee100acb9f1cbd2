/*
 * Runs the team bar: server messages and map events change the roster, and `refreshBar` redraws
 * the cards from it and from the arrangement. Clicks and shortcuts go the other way, as "!p"
 * commands that the server answers, so a click does not itself change the roster. The arrangement
 * is loaded once in `init` and saved when the player moves the bar or picks an option. The list of
 * names is kept with the game, so that it outlasts this module.
 */
#include "game_pokemonbar/pokemonbar.h"

#include "client_topmenu/topmenu.h"
#include "engine/ui/mouse.h"
#include "engine/ui/popup_menu.h"
#include "engine/world/map.h"
#include "gamelib/game_screen.h"
#include "gamelib/pokemon_type.h"
#include "gamelib/portrait.h"

VELMO_MODULE(game_pokemonbar, velmo::pokemonbar::PokemonBar)

namespace velmo::pokemonbar {
namespace {

/// The last list of names that the server sent in this game.
struct KeptNames {
    std::optional<QString> message;
};

constexpr int OPCODE = 53;
constexpr QPoint DefaultPlace{10, 210};
constexpr auto PhonePlacedKey = "velmoPkbV2";

} // namespace

void PokemonBar::init()
{
    m_arrangement = Arrangement::load(settings());
    createBar();
    bindKeys();
    scope().provide<pokemons::TeamBar>(*this);
    scope().on(game().map().healthChanged, [this](const CreaturePtr& creature) { onHealthChanged(*creature); });
    // Every message is the whole list of names, in the old comma form.
    scope().channel(OPCODE).otherwise([this](const Message& message) {
        game().keptForGame<KeptNames>()->message = message.text();
        m_roster.readNames(message);
        refreshBar();
    });
    // The server sends the names on entering the game only, so a reload reads the last list again.
    if (const std::optional<QString> names = game().keptForGame<KeptNames>()->message; names && game().isOnline())
        m_roster.readNames(Message(*names));
    // Clears the team and with it the flag for team data, so the next game's names build entries
    // again instead of renaming old ones.
    scope().onGameEnd([this] {
        m_roster = {};
        refreshBar();
    });
    m_button =
        module<topmenu::TopMenu>().addGameButton(scope(), {"pokebarButton", "Barra de Pokemon (mostrar/esconder)",
                                                           scope().folder() + "/topbutton.png", [this] { toggle(); }});
    refreshBar();
}

void PokemonBar::createBar()
{
    m_bar = scope().create("pokemonbar", service<GameScreen>()->getRootPanel()).set("phone", isPhone());
    m_bar.onRightClick([this](const MouseEvent&) { createMenu(); });
    m_bar.onMoved([this] {
        m_arrangement.position = m_bar.position();
        saveOptions();
    });
}

void PokemonBar::bindKeys()
{
    for (int order = 1; order <= pokemons::TeamSize; ++order) {
        scope().key(format("Ctrl+%d", order), [this, order] {
            // Checked at the key press, since the roster changes after the keys are bound.
            if (order <= std::ssize(m_roster.entries))
                usePoke(order);
        });
    }
}

void PokemonBar::onTeamData(const pokemons::Team& team)
{
    if (!team.enabled)
        return;
    // The stock must be set before the redraw, because the cards draw their revive buttons from
    // it.
    m_revives.setStock(team);
    m_roster.setTeam(team);
    refreshBar();
}

std::optional<Outfit> PokemonBar::getLook(const QString& name) const
{
    // The full name is tried first, so a mega form with a look of its own does not get that of its
    // base.
    for (const QString& key : {name.toLower(), megaBaseName(name.toLower())}) {
        if (m_roster.looks.contains(key))
            return m_roster.looks[key];
    }
    return std::nullopt;
}

void PokemonBar::onHealthChanged(const Creature& creature)
{
    const auto player = game().localPlayer();
    // Only the one card is redrawn, found by the id that `fillCard` gave it. Before the local
    // player exists, the change is dropped.
    if (Entry* entry = player ? m_roster.entryOf(creature, player->position) : nullptr) {
        entry->setLiveHealth(creature.healthPercent);
        fillCard(m_bar[format("poke%d", entry->order)], *entry);
    }
}

void PokemonBar::velmoAlternarPokemon()
{
    const auto out = std::ranges::find_if(m_roster.entries, &Entry::inUse);
    // The same command serves both ways: the order of the one that is out, or else 1.
    usePoke(out == m_roster.entries.end() ? 1 : out->order);
}

void PokemonBar::velmoModoCelularV2(int y)
{
    // An empty roster returns without setting the key, so a later call can still place the bar
    // once there are cards to measure.
    if (m_roster.entries.empty() || settings().boolean(PhonePlacedKey))
        return;
    m_arrangement.horizontal = true;
    m_arrangement.mode = "compact";
    // The new layout has to be applied before its width is read. In a parent 800 wide, a bar of
    // 300 then lands at x = 250.
    refreshBar();
    m_arrangement.position = QPoint((m_bar.parent().width() - m_bar.width()) / 2, y);
    saveOptions();
    refreshBar();
    settings().set(PhonePlacedKey, true);
}

void PokemonBar::velmoModoCelular(int x, int y)
{
    // A position that the player has already chosen is left alone. The one set here is not saved
    // by this method.
    if (m_arrangement.position)
        return;
    m_arrangement.horizontal = false;
    m_arrangement.mode = "compact";
    m_arrangement.position = QPoint(x, y);
    refreshBar();
}

// `type_identity_t` leaves the type to be deduced from the member alone, so that "compact"
// converts to a string and `nullopt` to an empty position. The value is fixed when the action is
// made, not when it runs.
template<typename Value>
Action PokemonBar::setter(Value Arrangement::*option, std::type_identity_t<Value> value)
{
    return [this, option, value] {
        m_arrangement.*option = value;
        saveOptions();
        refreshBar();
    };
}

void PokemonBar::toggle()
{
    // The trailing call runs the action at once; the menu keeps its actions for later.
    setter(&Arrangement::hidden, !m_arrangement.hidden)();
}

void PokemonBar::createMenu()
{
    const Arrangement& now = m_arrangement;
    PopupMenu menu;
    menu.addOption(now.horizontal ? "Barra vertical" : "Barra horizontal",
                   setter(&Arrangement::horizontal, !now.horizontal));
    menu.addSeparator();
    for (const auto& [mode, text] :
         {std::pair{"full", "Mostrar informacoes"}, {"compact", "So foto e vida"}, {"photo", "So a foto"}}) {
        // The current mode is left out, so the menu offers just the other two.
        if (now.mode != mode)
            menu.addOption(text, setter(&Arrangement::mode, mode));
    }
    menu.addSeparator();
    menu.addOption(now.locked ? "Destravar posicao" : "Travar posicao", setter(&Arrangement::locked, !now.locked));
    menu.addOption("Esconder barra", [this] { toggle(); });
    menu.addOption("Voltar a posicao padrao", setter(&Arrangement::position, std::nullopt));
    menu.display(ui(), ui().mouse().position());
}

void PokemonBar::refreshBar()
{
    m_bar.set("horizontal", m_arrangement.horizontal).set("mode", m_arrangement.mode);
    m_bar.set("locked", m_arrangement.locked).set("count", int(m_roster.entries.size()));
    m_bar["mainWindow"].fill("PBarCard", m_roster.entries,
                             [this](const Widget& card, const Entry& entry) { fillCard(card, entry); });
    // An empty roster hides the bar too, but the button below follows the player's choice alone.
    m_bar.setVisible(!m_roster.entries.empty() && !m_arrangement.hidden);
    m_bar.placeInsideParent(m_arrangement.position.value_or(DefaultPlace));
    m_button.setOn(!m_arrangement.hidden);
}

void PokemonBar::fillCard(const Widget& card, const Entry& entry)
{
    card.setId(format("poke%d", entry.order)).setTooltip(entry.tooltip());
    // -1 tells the card that the health is not known, as distinct from 0 for none left.
    card.set("inUse", entry.inUse).set("fainted", entry.isFainted()).set("percent", entry.percent().value_or(-1));
    // The order is captured by value, because the entry is gone once the roster is rebuilt.
    card.onClick([this, order = entry.order] { usePoke(order); });
    card["slotLabel"].setText(QString::number(entry.order));
    card["nameLabel"].setText(entry.name);
    card["levelLabel"].setText(entry.isNameOnly() ? QString() : format("Nv %d", entry.level));
    card["typeLabel"].setText(typeNames(entry.type1, entry.type2)).setColor(typeColor(entry.type1));
    pokemons::drawPortrait(*this, card, entry.name);
    showGender(card["genderIcon"], entry.genes.gender, OtherGender::Nothing);
    showStars(card["starsBox"], entry.genes);
    m_revives.draw(card["reviveButton"], entry.slot, entry.isFainted());
}

} // namespace velmo::pokemonbar
