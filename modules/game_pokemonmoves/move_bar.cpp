/*
 * Runs the moves bar, from the server's list to the slots, cooldowns, tips and saved position. A
 * message on the channel fills the kept MoveList, and getSpells() redraws the bar from it; a
 * switched option and the end of a game go the same way. useSpell() only says the command: the
 * cooldown starts in onTalk(), when the player's own line about the used move comes back. While a
 * move recharges, drawCooldowns() schedules itself again through m_tick. It finds slots by the ids
 * that drawSlot() gives them, so the slots must be filled first.
 */
#include "game_pokemonmoves/move_bar.h"

#include "engine/ui/popup_menu.h"
#include "game_pokemonmoves/pokemonmoves.h"
#include "game_textmessage/textmessage.h"
#include "gamelib/floater.h"
#include "gamelib/game_screen.h"

namespace velmo::pokemonmoves {
namespace {

constexpr int OPCODE = 52;
constexpr auto OptionsKey = "velmoMovesBar";
// Set once the bar has had its first place on a phone, so that placeOnPhone() does not move it
// again.
constexpr auto PhonePlacedKey = "velmoMovesV2";
constexpr int BottomMargin = 140;
/// A narrower bar has not got its moves yet.
constexpr int LeastPlacedWidth = 80;
/// A recharging move's glyph loses its colour.
constexpr Color RechargingGlyph = Color::rgb(0x7a7a7a);

} // namespace

MoveBar::MoveBar(PokemonMoves& module) : m_module(module)
{
    ModuleScope& scope = module.scope();
    loadOptions();
    m_bar = scope.create("pokemonmoves", module.service<GameScreen>()->getRootPanel()).hide();
    m_bar.onRightClick([this](const MouseEvent& event) { createMenu(event.position); });
    m_bar.onMoved([this] {
        m_options.position = m_bar.position();
        saveOptions();
    });
    // The parent's size decides the default place, so a resize places the bar again.
    for (const char* side : {"width", "height"})
        scope.own(m_bar.parent().watch(side, [this] { place(); }));

    scope.on(module.game().talked, [this](const TalkLine& line) { onTalk(line); });
    scope.onGameEnd([this] { onGameEnd(); });
    // Every message is the whole list of moves, in the old comma form.
    scope.channel(OPCODE).otherwise([this](const Message& message) {
        kept().list.read(message, m_module.scheduler().now());
        kept().out = true;
        getSpells();
    });
    // After a reload the kept list fills the bar at once, without waiting for a message, if the
    // Pokémon is still out.
    if (kept().out)
        getSpells();
}

MoveBar::Kept& MoveBar::kept() const
{
    return *m_module.game().keptForGame<Kept>();
}

void MoveBar::loadOptions()
{
    const QJsonObject node = m_module.settings().node(OptionsKey);
    // Accepts the boolean that saveOptions() writes as well as the text "true".
    const auto isTrue = [&](const char* key) { return node[key] == true || node[key] == "true"; };
    // Numbers are shown unless the saved node says otherwise; vertical and locked are off when
    // missing.
    m_options = {.vertical = node["side"] == "vertical",
                 .numbers = !node.contains("numbers") || isTrue("numbers"),
                 .locked = isTrue("locked"),
                 .position = readPlace(node)};
}

void MoveBar::saveOptions()
{
    QJsonObject node{{"side", m_options.vertical ? "vertical" : "horizontal"},
                     {"numbers", m_options.numbers},
                     {"locked", m_options.locked}};
    writePlace(node, m_options.position);
    m_module.settings().set(OptionsKey, node);
}

void MoveBar::onTalk(const TalkLine& line)
{
    const auto player = m_module.game().localPlayer();
    // Lines from other speakers or in another mode must not start a cooldown or hide the bar.
    if (!player || line.name != player->name || line.mode != MessageMode::MoveUsed)
        return;
    // Tested before "thanks", so a line holding both counts as a used move.
    if (line.text.contains("use", Qt::CaseInsensitive)) {
        if (Move* move = kept().list.orderedBy(line.text))
            move->readyAt = m_module.scheduler().now() + move->exhaustion;
        drawCooldowns();
    } else if (line.text.contains("thanks", Qt::CaseInsensitive)) {
        kept().out = false;
        m_tip.cancel();
        m_bar.hide();
    }
}

void MoveBar::onGameEnd()
{
    kept().list.spells.clear();
    getSpells();
}

void MoveBar::useSpell(int position)
{
    // position is the move's id, counted from 1 in the server's list, so leaving out moves that
    // are not unlocked does not renumber the rest.
    const auto move = std::ranges::find(kept().list.spells, position, &Move::id);
    if (move == kept().list.spells.end() || !move->unlocked)
        return;
    auto& messages = m_module.module<textmessage::TextMessage>();
    if (kept().list.isLocked(*move))
        messages.displayFailureMessage("Seu Pokemon ainda nao tem nivel para essa move.");
    else if (move->left(m_module.scheduler().now()) > 0ms)
        messages.displayFailureMessage("Essa move esta recarregando.");
    else
        m_module.game().talk(format("m%d", position));
}

void MoveBar::createMenu(QPoint position)
{
    const auto flip = [this](bool Options::*option) {
        return [this, option] {
            m_options.*option = !(m_options.*option);
            saveOptions();
            getSpells();
        };
    };
    m_tip.cancel();
    PopupMenu()
        .addOption(m_options.vertical ? "Barra na horizontal" : "Barra na vertical", flip(&Options::vertical))
        .addOption(m_options.numbers ? "Esconder numeros" : "Mostrar numeros", flip(&Options::numbers))
        .addOption(m_options.locked ? "Destravar posicao" : "Travar posicao", flip(&Options::locked))
        .addOption("Voltar para o centro",
                   [this] {
                       // With no position stored, place() falls back to the centre near the
                       // bottom.
                       m_options.position.reset();
                       saveOptions();
                       place();
                   })
        .display(m_module.ui(), position);
}

int MoveBar::handleSize() const
{
    return m_options.locked ? 0 : m_module.isPhone() ? 24 : 12;
}

std::vector<Move> MoveBar::shownMoves() const
{
    std::vector<Move> shown;
    std::ranges::copy_if(kept().list.spells, std::back_inserter(shown), &Move::unlocked);
    return shown;
}

void MoveBar::getSpells()
{
    const std::vector<Move> shown = shownMoves();
    m_tip.cancel();
    m_bar["mainWindow"].fill("MoveSlot", shown, [this](const Widget& slot, const Move& move) { drawSlot(slot, move); });
    m_bar.set("vertical", m_options.vertical).set("handleSize", handleSize()).set("count", int(shown.size()));
    m_bar.setVisible(!shown.empty());
    drawCooldowns();
    // Last, because centring needs the bar's size with the new slots.
    place();
}

void MoveBar::drawSlot(const Widget& slot, const Move& move)
{
    slot.setId(format("spell%d", move.id)).set("locked", kept().list.isLocked(move));
    m_module.getMoveIcon(move.words).draw(slot, slot["glyph"]);
    slot["keyLabel"].setText(QString::number(move.id)).setVisible(m_options.numbers);
    slot["lockLabel"].setText(format("Nv %d", move.lvl));
    slot.onClick([this, position = move.id] { useSpell(position); });
    // Holds copies, as the vector in getSpells() is gone by the time the pointer arrives.
    slot.onHover([this, slot, move](bool hovered) {
        // The slot that the pointer leaves hears of it first.
        hovered ? showTip(slot, move) : m_tip.cancel();
    });
}

void MoveBar::drawCooldowns()
{
    const Millis now = m_module.scheduler().now();
    bool running = false;
    for (const Move& move : shownMoves()) {
        const Widget slot = m_bar[format("spell%d", move.id)];
        const bool recharging = move.left(now) > 0ms;
        slot["cooldown"].set("percent", move.recharged(now)).setText(move.countdown(now));
        slot["glyph"].setColor(recharging ? RechargingGlyph : m_module.getMoveIcon(move.words).glyphColor);
        running = running || recharging;
    }
    // One tick at a time: each draw replaces it, and with nothing recharging the empty ticket ends
    // the ticking.
    m_tick = running ? m_module.scope().after(100ms, [this] { drawCooldowns(); }) : Ticket();
}

void MoveBar::showTip(const Widget& slot, const Move& move)
{
    const GameScreen& screen = *m_module.service<GameScreen>();
    const Widget root = screen.getRootPanel();
    // Over the bar and the other floaters but under the windows, so that a window over the bar hides its tip too.
    const Widget tip =
        m_module.scope().create("MoveTip", root).set("slot", slot.rect().translated(-root.rect().topLeft()));
    standOverFloaters(tip, screen);
    tip["tipName"].setText(move.title());
    tip["tipInfo"].setText(kept().list.details(move, m_module.getMoveIcon(move.words).type));
    // m_tip owns the tip, so cancelling it, or showing another, takes this one away.
    m_tip = tip.ownership();
}

QPoint MoveBar::centredAt(int top) const
{
    // A parent 1000 wide and a bar 300 wide give x = 350.
    return {(m_bar.parent().width() - m_bar.width()) / 2, top};
}

void MoveBar::place()
{
    // A parent 900 high and a bar 60 high give 900 - 60 - 140 = 700.
    const int top = m_bar.parent().height() - m_bar.height() - BottomMargin;
    m_bar.placeInsideParent(m_options.position.value_or(centredAt(top)));
}

void MoveBar::placeOnPhone(int bottom)
{
    if (m_module.settings().boolean(PhonePlacedKey))
        return;
    // Turned horizontal first, as the width checked and centred below has to be that of the
    // horizontal bar.
    if (std::exchange(m_options.vertical, false))
        getSpells();
    // Returns without setting the flag, so a later call tries again once the moves have come.
    if (m_bar.width() < LeastPlacedWidth)
        return;
    m_options.position = centredAt(std::max(0, bottom - m_bar.height()));
    saveOptions();
    place();
    m_module.settings().set(PhonePlacedKey, true);
}

void MoveBar::placeAtTop(int top)
{
    if (!m_options.position)
        m_bar.placeInsideParent(centredAt(top));
}

} // namespace velmo::pokemonmoves
