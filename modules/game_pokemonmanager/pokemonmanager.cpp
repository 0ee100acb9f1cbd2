#include "game_pokemonmanager/pokemonmanager.h"

#include "game_interface/game_interface.h"
#include "game_pokemonmanager/stats.h"
#include "game_pokemonmoves/pokemonmoves.h"
#include "game_textmessage/textmessage.h"

VELMO_MODULE(game_pokemonmanager, velmo::manager::PokemonManager)

namespace velmo::manager {
namespace {

constexpr int OPCODE = 89;

/// The server's refusals, with what they say when they bring no text.
constexpr std::pair<const char*, const char*> Refusals[] = {
    {"MOVE_ERROR", "[PokemonManager] Falha na Move."},
    {"EV_ERROR", "[PokemonManager] Falha ao aplicar EV."},
    {"VITAMIN_ERROR", "[PokemonManager] Falha ao usar vitamina."},
    {"HELD_ERROR", "[PokemonManager] Falha no Held."},
    {"EVO_ERROR", "Nao foi possivel evoluir."},
    {"INCUBATOR_ERROR", "[PokemonManager] Falha na incubadora."},
    {"STEPEGG_ERROR", "[PokemonManager] Falha na incubacao por passos."}};

void note(const QString& text)
{
    log::info("[PokemonManager V6.6.2] %s", text);
}

} // namespace

void PokemonManager::init()
{
    m_window = scope().window("pokemonmanager", [this](const Widget& window) { wireWindow(window); });
    m_redrawSoon = scope().coalesce([this] {
        if (m_window.isVisible())
            updateUI();
    });
    scope().key(module<screen::GameInterface>().getRootPanel(), "Ctrl+D", [this] { toggle(); });
    note(format("Modulo carregado. OPCODE=%d", OPCODE));
    scope().onGameStart([this] { onGameStart(); }, Order::Front);
    scope().onGameEnd([this] { onGameEnd(); }, Order::Front);
}

void PokemonManager::onRecord(const Record& record)
{
    if (m_cache.apply(record, scheduler().unixTime()))
        m_redrawSoon();

    const QString tag = record.tag();
    for (const auto& [refusal, text] : Refusals) {
        if (tag == QLatin1StringView(refusal))
            fail(record.text(2, text));
    }
    if (tag == u"COMBO_SAVED") {
        const qint64 count = record.number(3);
        module<textmessage::TextMessage>().displayGameMessage(
            count > 0 ? format("Combo salvo (%d golpes). Use o botao COMBO para ativar.", count) : "Combo apagado.");
    } else if (tag == u"END") {
        note("Lista de Pokemon recebida.");
    } else if (tag == u"PING") {
        note("PING recebido.");
    }
}

void PokemonManager::onGameStart()
{
    m_channel = gameScope().channel(OPCODE, [this](const Message& message) { onRecord(message.record()); });
    note(format("Opcode %d registrado.", OPCODE));
}

void PokemonManager::onGameEnd()
{
    destroy();
    m_cache.forgetTraining();
}

void PokemonManager::destroy()
{
    m_page = nullptr;
    m_window.destroy();
    m_pages.clear();
    m_cache.forgetTeam();
    m_cache.forgetHeldItems();
}

void PokemonManager::fail(const QString& text)
{
    module<textmessage::TextMessage>().displayFailureMessage(text);
}

void PokemonManager::show()
{
    if (!game().isOnline()) {
        fail("[PokemonManager] Voce precisa estar online!");
        return;
    }
    if (!m_window.widget()) {
        fail("[PokemonManager] Falha ao carregar interface.");
        return;
    }
    m_window.show();
    showPage("summary");
    request();
}

void PokemonManager::request()
{
    if (!game().isOnline())
        return;
    m_cache.forgetTeam();
    m_redrawSoon();
    m_channel.send("REQUEST");
    note("REQUEST enviado.");
}

void PokemonManager::softRefresh()
{
    if (!game().isOnline() || !m_refreshes.allow(scheduler().now()))
        return;
    // While a list is arriving, `selected` may only be standing in for the kept member.
    m_cache.keepSelected = m_cache.keepSelected.value_or(m_cache.selected);
    m_channel.send("REQUEST");
}

void PokemonManager::navigate(const QString& page)
{
    showPage(page);
    softRefresh();
}

void PokemonManager::selectPokemon(int index)
{
    const bool changed = index != m_cache.selected;
    if (!m_cache.select(index))
        return;
    if (changed)
        softRefresh();
    updateUI();
    if (changed && m_page)
        m_page->memberChanged();
}

void PokemonManager::selectBaseSlot(int index)
{
    if (m_cache.select(index))
        updateUI();
}

void PokemonManager::setEVPending(int row, int value)
{
    const Pokemon& member = m_cache.member();
    if (!member.exists() || row < 1 || row > StatCount)
        return;
    Stats changes = m_cache.evPending;
    changes[row - 1] = allowedEVChange(member, row - 1, value);
    if (const QString refusal = evRefusal(member, changes); !refusal.isEmpty()) {
        fail(refusal);
        return;
    }
    m_cache.evPending = changes;
    updateUI();
}

void PokemonManager::changeEVPending(int row, int delta)
{
    if (row >= 1 && row <= StatCount)
        setEVPending(row, int(m_cache.evPending[row - 1] + delta));
}

void PokemonManager::resetEVPending()
{
    m_cache.evPending = {};
    updateUI();
}

void PokemonManager::applyEV()
{
    const Pokemon& member = m_cache.member();
    if (!member.exists())
        return;
    Stats changes{};
    Stats targets{};
    for (int stat = 0; stat < StatCount; ++stat) {
        changes[stat] = allowedEVChange(member, stat, m_cache.evPending[stat]);
        targets[stat] = member.evs[stat] + changes[stat];
    }
    if (const QString refusal = evRefusal(member, changes); !refusal.isEmpty())
        fail(refusal);
    else
        std::apply([this](auto... evs) { sendForMember("APPLY", evs...); }, targets);
}

void PokemonManager::requestVitaminUse(const QString& key, int slot)
{
    for (const Vitamin& vitamin : vitaminItems) {
        if (key == vitamin.key)
            m_channel.send("VITAMIN_USE", slot > 0 ? slot : m_cache.selected, vitamin.itemId);
    }
}

QString PokemonManager::moveType(const QString& name) const
{
    return module<moves::PokemonMoves>().MOVE_TYPES().value(name.toLower(), "normal").toUpper();
}

void PokemonManager::comboAdd(int moveIndex)
{
    if (m_cache.training().combo.add(moveIndex))
        m_redrawSoon();
    else
        fail(format("O combo tem no maximo %d golpes.", COMBO_MAX));
}

void PokemonManager::comboRemove(int position)
{
    m_cache.training().combo.remove(position);
    m_redrawSoon();
}

void PokemonManager::comboMove(int position, int by)
{
    m_cache.training().combo.move(position, by);
    m_redrawSoon();
}

void PokemonManager::comboClear()
{
    m_cache.training().combo.clear();
    m_redrawSoon();
}

void PokemonManager::comboUndo()
{
    m_cache.training().combo.undo();
    m_redrawSoon();
}

void PokemonManager::requestHeldItems()
{
    m_cache.forgetHeldItems();
    m_channel.send("HELD_LIST");
}

void PokemonManager::requestEvolution()
{
    if (m_cache.member().exists())
        sendForMember("EVO_REQUEST");
}

void PokemonManager::startIncubator(int slot, int itemId)
{
    const Hatchery& hatchery = m_cache.hatchery;
    if (!game().isOnline() || slot < 1 || slot > std::ssize(hatchery.incubators)
        || hatchery.incubators[slot - 1].state(0) != Incubator::Free)
        return;
    const auto kind = std::ranges::find(incubatorItems, itemId, &IncubatorKind::itemId);
    if (kind == incubatorItems.end() || hatchery.incubatorCounts[kind - incubatorItems.begin()] <= 0)
        fail("[PokemonManager] Voce nao possui esta incubadora.");
    else if (hatchery.incubEggChoice.isEmpty())
        m_channel.send("INCUBATOR_START", slot, itemId);
    else
        m_channel.send("INCUBATOR_START", slot, itemId, hatchery.incubEggChoice);
}

} // namespace velmo::manager
