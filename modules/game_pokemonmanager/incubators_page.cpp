/*
 * Runs the hatching page: six incubator slots, the stock of incubators, a paged picker of eggs and
 * the egg hatched by walking. Server records fill one Hatchery, and each of them asks for a redraw
 * from it. While the page is open a timer also repaints the slots every second, because their
 * countdowns move without messages. Buttons send requests and leave the slots alone until the
 * server answers; the egg choice is kept locally and goes out with the next start.
 */
#include "engine/core/text.h"
#include "game_pokemonmanager/actions.h"
#include "game_pokemonmanager/hatchery.h"
#include "game_pokemonmanager/pokemonmanager.h"
#include "gamelib/formatting.h"

namespace velmo::manager {
namespace {

constexpr Color IncubatingColor = Color::rgb(0x5aa9e6);
// Distance from the left edge of one egg card to that of the next, the gap included.
constexpr int EggChoicePitch = 132;
constexpr int EggChoiceGap = 4;

// How one state is shown: `tag` and the colours on the slot itself, `counter` the name of the
// summary label, `counted` the word in front of its number.
struct StateLook {
    const char* tag;
    Color color;
    Color border;
    const char* counter;
    const char* counted;
};

/// In the order of `Incubator::State`.
constexpr StateLook StateLooks[] = {{"BLOQUEADO", tone::muted, tone::faintLine, "incubCountLocked", "BLOQUEADOS"},
                                    {"LIVRE", tone::gold, tone::goldBorder, "incubCountFree", "LIVRES"},
                                    {"INCUBANDO", IncubatingColor, tone::frame, "incubCountIncubating", "INCUBANDO"},
                                    {"PRONTO", tone::ready, tone::readyLine, "incubCountReady", "PRONTOS"}};

class IncubatorsPage : public IncubatorRoom {
public:
    using IncubatorRoom::IncubatorRoom;

    void request() override { m_channel.send("INCUBATOR_REQUEST"); }

    void start(int slot, int itemId) override
    {
        // Time 0 is enough here: Locked and Free are decided before the clock is looked at, so a
        // free slot is free at whatever time is passed.
        if (!m_manager.game().isOnline() || slot < 1 || slot > std::ssize(m_hatchery.incubators)
            || m_hatchery.incubators[slot - 1].state(0) != Incubator::Free)
            return;
        // A kind's place in `incubatorItems` is also its place in `incubatorCounts`.
        const auto kind = std::ranges::find(incubatorItems, itemId, &IncubatorKind::itemId);
        // An unknown item and an empty stock get the same refusal. After that, the egg's id is
        // added to the message if one was chosen; leaving it out stands for the random egg.
        if (kind == incubatorItems.end() || m_hatchery.incubatorCounts[kind - incubatorItems.begin()] <= 0)
            fail("[PokemonManager] Voce nao possui esta incubadora.");
        else if (m_hatchery.incubEggChoice.isEmpty())
            m_channel.send("INCUBATOR_START", slot, itemId);
        else
            m_channel.send("INCUBATOR_START", slot, itemId, m_hatchery.incubEggChoice);
    }

    void route() override
    {
        // Registers a reader and follows it with a redraw, so the readers need not ask for one
        // themselves.
        const auto onRecord = [this](const QString& tag, std::function<void(const Record&)> read) {
            m_channel.on(tag, [this, read = std::move(read)](const Message& message) {
                // An empty function means "just redraw"; calling it would throw
                // std::bad_function_call.
                if (read)
                    read(message.record());
                redrawSoon();
            });
        };
        // The client's time at arrival goes along, because readSlot() measures the clock offset
        // against it.
        onRecord("INCUBATOR_STATE",
                 [this](const Record& record) { m_hatchery.readSlot(record, m_manager.scheduler().unixTime()); });
        onRecord("INCUBATOR_EGG_COUNT", [this](const Record& record) { m_hatchery.readStock(record); });
        onRecord("INCUBATOR_CRECHE_LIST", [this](const Record& record) { m_hatchery.readEggs(record); });
        onRecord("STEPEGG_STATE", [this](const Record& record) { m_hatchery.readStepEgg(record); });
        // The server sends the new state itself.
        onRecord("INCUBATOR_OK", {});
        onRecord("STEPEGG_OK", {});
        refusal("INCUBATOR_ERROR", "[PokemonManager] Falha na incubadora.");
        refusal("STEPEGG_ERROR", "[PokemonManager] Falha na incubacao por passos.");
    }

    void wire() override
    {
        // The page may be out of range here; drawPicker() brings it back within bounds.
        m_view["incubEggPrev"].onClick([this] { drawPicker(m_eggPage - 1); });
        m_view["incubEggNext"].onClick([this] { drawPicker(m_eggPage + 1); });
        m_view["stepEggAction"].onClick([this] { onStepEggAction(); });
    }

    void enter() override
    {
        request();
        // Repaints the slots alone, as the rest of the page does not depend on the time. A hidden
        // view is skipped.
        m_tick = m_manager.scheduler().every(1s, [this] {
            if (m_view.isVisible())
                drawSlots();
        });
    }

    // Replacing the timer with an empty one ends the ticking; enter() starts a new one.
    void leave() override { m_tick = {}; }

    void redraw() override
    {
        drawSlots();
        drawStock();
        drawPicker(m_eggPage);
        drawStepEgg(m_view["stepEggCard"], m_hatchery.stepEgg);
    }

private:
    // The server's time as far as the client knows it. Start times come from the server, so the
    // bare client clock would make eggs ready too early or too late.
    qint64 now() const { return m_manager.scheduler().unixTime() + m_hatchery.incubatorServerOffset; }

    /// Decided at the click, by the clock of that moment: an egg may have become ready since the last tick.
    void onSlotAction(int number)
    {
        // Slot numbers count from 1, as the server does; the array counts from 0.
        const Incubator::State state = m_hatchery.incubators[number - 1].state(now());
        if (state == Incubator::Locked)
            m_channel.send("INCUBATOR_UNLOCK", number);
        else if (state == Incubator::Ready)
            m_channel.send("INCUBATOR_HATCH", number);
    }

    void onStepEggAction()
    {
        // No egg means place one, a finished egg means hatch it. In between, the click does
        // nothing.
        const StepEgg& egg = m_hatchery.stepEgg;
        if (!egg.isPlaced())
            m_channel.send("STEPEGG_START");
        else if (egg.isReady())
            m_channel.send("STEPEGG_HATCH");
    }

    void drawSlots()
    {
        // One counter per state, indexed by the enum and filled in the same pass that draws the
        // slots.
        std::array<int, std::size(StateLooks)> counts{};
        m_view["incubatorSlots"].fill("PMIncubatorSlot", m_hatchery.incubators,
                                      [&](const Widget& panel, const Incubator& slot, int index) {
                                          // The widget's id takes the index from 0, while the
                                          // label and the messages take the number from 1.
                                          drawSlot(panel.setId(numbered("incubatorSlot", index)), slot, index + 1);
                                          ++counts[slot.state(now())];
                                      });
        const Widget summary = m_view["incubatorStats"];
        summary.set("accent", counts[Incubator::Ready] > 0 ? tone::ready : tone::gold);
        for (size_t state = 0; state < counts.size(); ++state) {
            const StateLook& look = StateLooks[state];
            write(summary[look.counter], format("%s %d", look.counted, counts[state]),
                  counts[state] > 0 ? look.color : tone::dim);
        }
    }

    void drawSlot(const Widget& panel, const Incubator& slot, int number)
    {
        const Incubator::State state = slot.state(now());
        const StateLook& look = StateLooks[state];
        const bool locked = state == Incubator::Locked;
        paintCard(panel, locked ? tone::idle : look.color, look.border);
        panel.set("locked", locked).set("free", state == Incubator::Free);
        write(panel["slotNumber"], format("SLOT %d", number));
        write(panel["stateTag"], look.tag, look.color);
        // Enabled for the two states in which onSlotAction() has something to send. The handler
        // carries just the number and looks up the state when clicked.
        panel["action"].setEnabled(locked || state == Incubator::Ready).onClick([this, number] {
            onSlotAction(number);
        });
        if (locked)
            drawLocked(panel, slot);
        else if (state == Incubator::Free)
            drawChoices(panel["choices"], number);
        else
            drawEgg(panel, slot, state == Incubator::Ready);
    }

    static void drawLocked(const Widget& panel, const Incubator& slot)
    {
        panel["iconFrame"].setBorderColor(tone::faintLine);
        // The empty tooltip replaces a start time that drawEgg() may have left on the same label.
        write(panel["state"], "SLOT BLOQUEADO", tone::muted).setTooltip({});
        // With no positive cost known, the text names the currency without an amount.
        write(panel["timer"], slot.cost > 0 ? format("CUSTO: %d RUDEREVUV", slot.cost) : "DESBLOQUEIO COM RUDEREVUV",
              tone::gold);
        write(panel["action"], "DESBLOQUEAR", tone::highlight);
    }

    void drawEgg(const Widget& panel, const Incubator& slot, bool ready)
    {
        // Null for an unknown kind. The egg is still drawn then, with an empty kind name, the
        // general incubating colour and no picture.
        const IncubatorKind* kind = slot.kind();
        const QString kindName = kind ? kind->name : "";
        const QString species = slot.crecheName.toUpper();
        const Color color = ready ? tone::ready : kind ? kind->color : IncubatingColor;
        // Qt turns the server's seconds into the player's local time here.
        QString started = "Iniciado em " + QDateTime::fromSecsSinceEpoch(slot.startedAt).toString("dd/MM HH:mm");
        if (ready) {
            write(panel["state"], species.isEmpty() ? "PRONTO PARA CHOCAR" : species + " PRONTO", color);
            write(panel["timer"], "INCUBADORA " + kindName, tone::muted);
        } else {
            // The label has room for one name. A known species takes it, and the incubator's kind
            // then moves to the tooltip.
            write(panel["state"], species.isEmpty() ? "INCUBANDO - " + kindName : "OVO DE " + species, color);
            // With a duration of 300 and 120 seconds elapsed, 180 are left and the text ends in
            // "00h 03m 00s".
            write(panel["timer"], "FALTAM " + formatIncubatorTime(slot.duration - slot.elapsed(now())), tone::text);
            if (!species.isEmpty())
                started += "\nIncubadora " + kindName;
        }
        panel["state"].setTooltip(started);
        panel["slotBackground"].setImage(kind ? managerImage(kind->image) : QString());
        panel["iconFrame"].setBorderColor(color);
        // A ready egg gets a full bar without a division. That also covers a duration of zero,
        // which counts as ready at once, so ratio() sees positive durations from here.
        drawBar(panel["progressTrack"], ready ? 1 : ratio(slot.elapsed(now()), slot.duration), color);
        write(panel["action"], ready ? "CHOCAR" : "EM ANDAMENTO", tone::lime);
    }

    void drawChoices(const Widget& choices, int number)
    {
        choices.fill("PMIncubatorChoice", incubatorItems, [&](const Widget& row, const IncubatorKind& kind, int index) {
            const QString id = QString::number(kind.itemId);
            // `index` follows `incubatorItems`, the order in which counts and sprites are stored
            // too.
            const qint64 stock = m_hatchery.incubatorCounts[index];
            // The id is set before the lookups below, whose widget names end in it.
            row.set("kindId", id).setOn(stock > 0);
            showItem(row["incubatorItem" + id], m_hatchery.incubatorClientIds[index]);
            write(row["incubatorDuration" + id], kind.name, stock > 0 ? kind.color : tone::dim);
            write(row["incubatorCount" + id], format("x%d", stock));
            // The button is not tied to the stock shown; start() checks slot and stock again and
            // reports a missing incubator.
            row["incubatorUse" + id].onClick([this, number, item = kind.itemId] { start(number, item); });
        });
    }

    void drawStock()
    {
        m_view["incubatorChips"].fill("PMIncubatorChip", incubatorItems,
                                      [this](const Widget& chip, const IncubatorKind& kind, int index) {
                                          const QString id = kind.chip;
                                          const qint64 stock = m_hatchery.incubatorCounts[index];
                                          const int sprite = m_hatchery.incubatorClientIds[index];
                                          write(chip.setId(id).setOn(stock > 0), kind.name);
                                          // Until the server has sent a sprite for this kind, the
                                          // item id stands in for it.
                                          showItem(chip[id + "Icon"], sprite > 0 ? sprite : kind.itemId);
                                          write(chip[id + "Count"], format("x%d", stock));
                                      });
        write(m_view["incubatorEggInfo"], m_hatchery.pokeEggCount,
              m_hatchery.pokeEggCount > 0 ? tone::white : tone::muted);
    }

    void drawPicker(int page)
    {
        // The random egg has no id.
        QList<CrecheEgg> eggs{CrecheEgg{.clientId = m_hatchery.pokeEggClientId}};
        // The daycare eggs come after the random egg, which therefore opens the first page.
        eggs += QList<CrecheEgg>(m_hatchery.crecheEggs.begin(), m_hatchery.crecheEggs.end());
        const Widget picker = m_view["incubEggChoices"];
        // Before its first layout the picker counts as wide enough for four.
        const int width = picker.width() > 0 ? picker.width() : 560;
        // The last card in a row needs no gap after it, so one gap is added before dividing: (560
        // + 4) / 132 gives 4 cards. At least one card keeps the division below valid in a very
        // narrow picker.
        const int perPage = std::max(1, (width + EggChoiceGap) / EggChoicePitch);
        // Rounded up: 9 eggs at 4 per page make (9 + 3) / 4 = 3 pages. The random egg is in the
        // list even without daycare eggs, so there is at least one page.
        const int pages = int(eggs.size() + perPage - 1) / perPage;
        // Covers steps past either end and also a list that has become shorter since the last
        // drawing.
        m_eggPage = std::clamp(page, 1, pages);
        m_view["incubEggPrev"].setEnabled(m_eggPage > 1);
        m_view["incubEggNext"].setEnabled(m_eggPage < pages);
        // Page 3 with 4 per page starts at egg 8, counted from 0; the last page may hold fewer.
        picker.fill("PMIncubEggChoice", eggs.mid((m_eggPage - 1) * perPage, perPage),
                    [this](const Widget& card, const CrecheEgg& egg) { drawEggChoice(card, egg); });
    }

    void drawEggChoice(const Widget& card, const CrecheEgg& egg)
    {
        const bool random = egg.id.isEmpty();
        const QString name = random ? "Pokemon Egg" : titleCased(egg.species);
        // Values other than M and F, such as the default N, show as a dash.
        const QString gender = egg.gender == u"M" || egg.gender == u"F" ? egg.gender : "-";
        // The random egg's empty id equals an empty choice, so its card is the highlighted one
        // when nothing else is chosen.
        card.setId("incubEgg_" + (random ? "random" : egg.id)).setOn(egg.id == m_hatchery.incubEggChoice);
        card.setTooltip(random ? "Pokemon Egg: nasce um Pokemon aleatorio."
                               : format("Ovo da Creche: %s\nEscolha e clique em USAR numa incubadora livre.", name));
        // Choosing sends nothing. It stores the id for the next start() and redraws the current
        // page to move the highlight. The id is copied into the handler because `eggs` in
        // drawPicker() is a local list.
        card.onClick([this, id = egg.id] {
            m_hatchery.incubEggChoice = id;
            drawPicker(m_eggPage);
        });
        showItem(card["item"], egg.clientId);
        showPortrait(card["poke"].setVisible(!random), egg.species);
        write(card["name"], name);
        write(card["sub"],
              random ? format("Aleatorio  x%d", m_hatchery.pokeEggCount) : format("%s  IV %d%%", gender, egg.pct));
    }

    void drawStepEgg(const Widget& card, const StepEgg& egg)
    {
        const bool placed = egg.isPlaced();
        // Three cases follow from these two flags: walking, placed and ready, or no egg.
        const bool walking = placed && !egg.isReady();
        const double walked = placed ? ratio(egg.steps, egg.limit) : 0;
        // While walking, the colour slides from blue to gold with the share of steps done.
        const Color color = walking  ? lerpColor(Color::rgb(0x5a7ca8), tone::gold, walked)
                            : placed ? tone::ready
                                     : tone::idle;
        card.set("accent", color);
        card["stepEggIconFrame"].setBorderColor(placed ? color : tone::faintLine);
        showItem(card["stepEggIcon"], placed ? m_hatchery.pokeEggClientId : 0);
        drawBar(card["stepEggFill"], walked, color);
        write(card["stepEggPercent"], format("%s / %s PASSOS", amountText(egg.steps), amountText(egg.limit)),
              placed ? tone::white : tone::muted);
        // Multiplied before dividing, so whole numbers suffice: 2500 of 10000 gives 250000 / 10000
        // = 25. The limit is positive, either by default or through readStepEgg().
        write(card["stepEggStatus"],
              walking  ? format("ANDANDO - %d%%", egg.steps * 100 / egg.limit)
              : placed ? "PRONTO PARA CHOCAR"
                       : "SEM OVO",
              placed ? color : tone::soft);
        // Disabled just while walking, the one case in which onStepEggAction() sends nothing.
        write(card["stepEggAction"], walking ? "ANDANDO..." : placed ? "CHOCAR" : "COLOCAR OVO").setEnabled(!walking);
    }

    // Ends the tick and returns the picker to its first page. The Hatchery is kept, so the next
    // opening can draw from it before new records arrive.
    void unwire() override
    {
        m_tick = {};
        m_eggPage = 1;
    }

    // The last state received from the server, plus the player's local egg choice.
    Hatchery m_hatchery;
    int m_eggPage = 1;
    Timer m_tick;
};

} // namespace

std::unique_ptr<Page> makeIncubatorsPage(PokemonManager& manager)
{
    return std::make_unique<IncubatorsPage>(manager);
}

} // namespace velmo::manager
