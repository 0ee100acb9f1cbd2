/*
 * Shows the moves the server offers and sends the player's choice back as a talk command. Each
 * message on the channel replaces the whole offer and redraws the window. The filter and the
 * search narrow the list only, while the chosen move and slot feed the detail pane, where judge()
 * sets the hint and the learn button. The chosen move is kept as a copy, apart from the offer, so
 * it stays valid when the offer is replaced.
 */
#include "game_tmsystem/tmsystem.h"

#include "engine/core/resources.h"
#include "engine/ui/item_widget.h"
#include "game_interface/game_interface.h"
#include "game_pokemonmoves/pokemonmoves.h"
#include "gamelib/pokemon_type.h"

VELMO_MODULE(game_tmsystem, velmo::tmsystem::TmSystem)

namespace velmo::tmsystem {
namespace {

constexpr int OPCODE = 66;
constexpr Color TooLow = Color::rgb(0xff7070);
constexpr Color SlotMove = Color::rgb(0xc9d6e6);
// The order of the filter chips. A type that is not listed gets no chip, and its moves are then
// found under the chip for all types. The keys are lower case, as TmOffer::read() leaves the
// types.
constexpr std::array ChipOrder{"normal",   "fire",   "water",  "grass",  "electric", "ice",
                               "fighting", "poison", "ground", "flying", "psychic",  "bug",
                               "rock",     "ghost",  "dragon", "dark",   "steel",    "fairy"};

QString typeLabel(const QString& key)
{
    return PokemonType::find(key) ? typeName(key) : capitalWords(key);
}

// "5" becomes "5x" and "dragon scale" becomes "1 Dragon Scale".
QString costText(const TmMove& move)
{
    return move.disks() ? move.cost + "x" : "1 " + capitalWords(move.cost);
}

} // namespace

void TmSystem::init()
{
    m_window = scope().window("tmsystem", [this](const Widget& window) { wire(window); });
    // The message is a run of fields with no tag to route by.
    const Channel channel = scope().channel(OPCODE, MultiPart);
    channel.otherwise([this](const Message& message) {
        m_offer = TmOffer::read(message.text());
        // The selection is looked up by name in the new offer, so it takes on a changed price or
        // level, and it is cleared when the move is no longer offered. The slot, filter and search
        // stay as they were.
        const TmMove* again = m_move ? m_offer.find(m_move->name) : nullptr;
        m_move = again ? std::optional(*again) : std::nullopt;
        m_window.show();
        redraw();
    });
    scope().onGameEnd([this] { hide(); });
    // Refuses the entry in every menu that asks this hook, under its plain and its translated
    // name. Other options go on to next(), which may still refuse them.
    scope().wrap(ui().menuOption, [this](const auto& next, const PopupMenu::Option& option) {
        return option.text != u"EV System" && option.text != tr("EV System") && next(option);
    });
    scope().reopenAfterReload(m_window, "tmsystem", channel);
}

void TmSystem::wire(const Widget& window)
{
    window.onClose([this] { hide(); });
    // The focus goes back to the game's root panel a millisecond after the window is hidden, not
    // in the middle of the change.
    window.onChange("visible", [this, window] {
        if (!window.isShown())
            scope().after(1ms, [this] { module<interface::GameInterface>().getRootPanel().focus(); });
    });
    // Only the list depends on the search, so the rest of the window is left alone while the
    // player types.
    window["searchEdit"].onEdit([this](const QString& text) {
        m_search = text;
        drawList();
    });
    window["learnButton"].onClick([this] { teach(); });
}

void TmSystem::hide()
{
    // The question is a box of its own, so it is removed even if the window is already hidden.
    m_question.destroy();
    if (m_window.isVisible())
        m_window.hide();
}

void TmSystem::redraw()
{
    const TmPokemon& pokemon = m_offer.pokemon;
    m_window["pokeLabel"].setText(pokemon.name.isEmpty() ? QString()
                                                         : format("%s  (Nv %d)", pokemon.name, pokemon.level));
    m_window["diskLabel"].setText(format("Clean Disk: %d", pokemon.disks));
    ItemWidget(m_window["diskItem"]).setItemId(pokemon.diskItem).setVisible(pokemon.diskItem > 0);
    // The field is written only when it differs, so an offer that arrives while the player types
    // does not disturb it.
    if (m_window["searchEdit"].text() != m_search)
        m_window["searchEdit"].setText(m_search);
    drawChips();
    drawList();
    drawDetail();
}

QString TmSystem::typePicture(const QString& type)
{
    return picturePath(scope().folder() + "/interface", type);
}

void TmSystem::drawChips()
{
    // The empty string in front stands for all types. It matches an empty m_filter, so that chip
    // is lit when nothing is filtered.
    std::vector<QString> chips{QString()};
    for (const char* type : ChipOrder) {
        if (std::ranges::any_of(m_offer.moves, [&](const TmMove& move) { return move.type == type; }))
            chips.emplace_back(type);
    }
    m_window["typePanel"].fill("TMTypeChip", chips, [this](const Widget& chip, const QString& type) {
        chip.set("image", type.isEmpty() ? scope().folder() + "/interface/tm system" : typePicture(type));
        chip.setTooltip(type.isEmpty() ? QString("Todos os tipos") : typeLabel(type));
        chip.setOn(type == m_filter).onClick([this, type] {
            // A click on the lit chip clears the filter again: with "fire" active, "fire" leads
            // back to all types.
            m_filter = type.isEmpty() || type == m_filter ? QString() : type;
            drawChips();
            drawList();
        });
    });
}

void TmSystem::drawList()
{
    const QString search = m_search.toLower();
    std::vector<TmMove> shown;
    // Both conditions must hold. An empty search is contained in every name and so hides nothing.
    std::ranges::copy_if(m_offer.moves, std::back_inserter(shown), [&](const TmMove& move) {
        return (m_filter.isEmpty() || move.type == m_filter) && move.name.toLower().contains(search);
    });
    const Widget list = m_window["listPanel"];
    list.setRows(shown, [this](const Widget& row, const TmMove& move) {
        showMoveIcon(row["icon"], move, 24);
        row["name"].setText(capitalWords(move.name));
        row["info"]
            .setText(format("%s  -  Nv %d  -  %ss", typeLabel(move.type), move.level, secondsText(move.cooldown)))
            .setColor(m_offer.pokemon.reaches(move) ? palette::quiet : TooLow);
        row["cost"].setText(costText(move)).setColor(m_offer.pokemon.canPay(move) ? palette::gold : TooLow);
        // The row keeps its own copy of the move, as the shown vector is gone by the time of a
        // click.
        row.onClick([this, move] {
            m_move = move;
            drawDetail();
        });
    });
    // The name alone may occur twice in an offer, so type and level are compared too. A selection
    // that the filter hides gives -1 but stays in the detail pane.
    const auto selected = std::ranges::find_if(shown, [this](const TmMove& move) {
        return m_move && move.name == m_move->name && move.type == m_move->type && move.level == m_move->level;
    });
    list.setCurrentIndex(selected == shown.end() ? -1 : int(selected - shown.begin()));
}

// Falls back to the picture of the type when the moves module has no icon to apply.
void TmSystem::showMoveIcon(const Widget& icon, const TmMove& move, int size)
{
    if (!module<pokemonmoves::PokemonMoves>().applyMoveIcon(icon, move.name, size))
        icon.setImage(typePicture(move.type));
}

void TmSystem::drawDetail()
{
    const Widget icon = m_window["bigIcon"].setVisible(m_move.has_value());
    if (m_move) {
        const TmMove& move = *m_move;
        showMoveIcon(icon, move, 40);
        m_window["moveName"].setText(capitalWords(move.name));
        m_window["moveType"].setText("Tipo " + typeLabel(move.type));
        // Only "1" counts as needing a target, and a range of "0" is left out of the text.
        QString target = "Alvo: " + QString(move.target == u"1" ? "Sim" : "Nao");
        if (move.range != u"0")
            target += "     Alcance: " + move.range;
        const QString cost = move.disks() ? move.cost + "x Clean Disk" : "1 " + capitalWords(move.cost);
        m_window["moveStats"].setText(format("Nivel minimo: %d     Recarga: %ss\n%s\nCusto: %s", move.level,
                                             secondsText(move.cooldown), target, cost));
    } else {
        icon.setImage("");
        if (const Widget glyph = icon.find("velmoGlyph"))
            glyph.hide();
        m_window["moveName"].setText("Escolha um golpe na lista");
        m_window["moveType"].setText("");
        m_window["moveStats"].setText("");
    }
    drawSlots(m_window["slotPanel"]);
    // With no move chosen judge() gets null and returns an empty hint. A hint can also go with a
    // possible lesson, namely the one that names the move to be replaced, and then it has the
    // quiet colour.
    const TmVerdict verdict = judge(m_offer.pokemon, m_move ? &*m_move : nullptr, m_slot);
    m_window["hintLabel"].setText(verdict.hint).setColor(verdict.possible ? palette::quiet : palette::warning);
    m_window["learnButton"].setEnabled(verdict.possible);
}

void TmSystem::drawSlots(const Widget& panel)
{
    // Draws all twelve buttons however many slots the server sent, since slot() answers empty past
    // the end. The numbers run from 1, as slot() and the command expect.
    std::vector<int> numbers(SlotCount);
    std::iota(numbers.begin(), numbers.end(), 1);
    panel.fill("TMSlotButton", numbers, [this](const Widget& button, int number) {
        const QString held = m_offer.pokemon.slot(number);
        const Widget icon = button["icon"];
        button["slot"].setText(format("M%d", number));
        if (held.isEmpty()) {
            button["move"].setText("(vazio)").setColor(palette::dim);
            icon.hide();
            button.setTooltip(format("M%d: livre", number));
        } else {
            button["move"].setText(capitalWords(held)).setColor(SlotMove);
            // A held move is known by its name alone, so there is no type picture to fall back on
            // and the icon is hidden instead.
            icon.setVisible(module<pokemonmoves::PokemonMoves>().applyMoveIcon(icon, held, 16));
            button.setTooltip(format("M%d: %s\nEnsinar aqui substitui esse golpe.", number, capitalWords(held)));
        }
        button.setOn(m_slot == number).onClick([this, number] {
            m_slot = number;
            drawDetail();
        });
    });
}

void TmSystem::teach()
{
    // An open question blocks a second one, so repeated clicks do not stack boxes.
    if (!m_move || !m_slot || m_question)
        return;
    // The capitalised name is for the player to read. The command below carries the name as the
    // server wrote it, so "psychic" for slot 3 gives "#tmsystem psychic|3".
    const QString name = capitalWords(m_move->name);
    QString text = format("Ensinar %s no M%d?", name, *m_slot);
    if (const QString held = m_offer.pokemon.slot(*m_slot); !held.isEmpty())
        text += format("\nO golpe %s sera substituido.", capitalWords(held));
    // The line is made now, so that it says what the player agreed to whatever arrives in between.
    const QString command = format("#tmsystem %s|%d", m_move->name, *m_slot);
    m_question = scope().box({
        .title = "TM System",
        .text = text,
        .buttons = {{"Sim", [this, command] { game().talk(command); }}, {"Nao", {}}},
        .centred = true,
    });
}

} // namespace velmo::tmsystem
