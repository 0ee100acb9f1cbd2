/*
 * Lets the player teach and forget the current member's moves and put learned ones into a combo.
 * Incoming messages change the member's Training in the cache and ask for a redraw, which rebuilds
 * points, lists and combo bar from it. Learning and forgetting go to the server and show once it
 * replies. Combo edits instead change a local draft at once, and comboSave() is the step that
 * sends it.
 */
#include "game_pokemonmanager/actions.h"
#include "game_pokemonmanager/pokemonmanager.h"
#include "game_pokemonmoves/pokemonmoves.h"
#include "game_textmessage/textmessage.h"
#include "gamelib/pokemon_type.h"

namespace velmo::manager {
namespace {

struct MoveRow {
    /// Among all the member's moves, from 0.
    int place;
    // The move's key in Training::moves. Combo steps refer to moves by this key, not by `place`.
    int index;
    // The row's own copy, so its buttons do not depend on the map they were drawn from.
    Move move;
};

class MovesPage : public MoveBook {
public:
    using MoveBook::MoveBook;

    void learn(const QString& name) override { sendForMember("MOVE_LEARN", name); }
    void forget(const QString& name) override { sendForMember("MOVE_FORGET", name); }

    QString typeOf(const QString& name) const override
    {
        // Looked up in lower case, with "normal" for a move that is not listed, and returned in
        // upper case for display. moveColor() has to lower it again.
        return m_manager.module<pokemonmoves::PokemonMoves>().MOVE_TYPES().value(name.toLower(), "normal").toUpper();
    }

    void comboAdd(int moveIndex) override
    {
        // add() refuses when the combo is full; nothing has changed then, so a message replaces
        // the redraw.
        if (m_cache.draft().add(moveIndex))
            redrawSoon();
        else
            fail(format("O combo tem no maximo %d golpes.", COMBO_MAX));
    }

    void comboRemove(int position) override
    {
        m_cache.draft().remove(position);
        redrawSoon();
    }

    void comboMove(int position, int by) override
    {
        // drawStep() passes a position counted from 1 and a `by` of -1 or 1.
        m_cache.draft().move(position, by);
        redrawSoon();
    }

    void comboClear() override
    {
        m_cache.draft().clear();
        redrawSoon();
    }

    void comboUndo() override
    {
        m_cache.draft().undo();
        redrawSoon();
    }

    // Sends the draft as one text. The saved combo in the cache is replaced when a COMBO message
    // comes in.
    void comboSave() override { sendForMember("COMBO_SET", m_cache.training().combo.draftText()); }

    void route() override
    {
        // Each about one member, named in the second field.
        const auto onTraining = [this](const QString& tag, std::function<bool(Training&, const Record&)> read) {
            // Wraps a reader with what these messages have in common: finding the member's
            // Training and redrawing. The reader returns whether there is something new to show.
            m_channel.on(tag, [this, read = std::move(read)](const Message& message) {
                const Record record = message.record();
                Training* training = m_cache.trainingOf(record.integer(2));
                // Null when the cache has no training for that member; the message is then dropped
                // without a redraw.
                if (training && read(*training, record))
                    redrawSoon();
            });
        };
        // An entry sent again under the same index replaces the old one. A record that cannot be
        // read leaves the moves as they are.
        onTraining("MOVE", [](Training& training, const Record& record) {
            const auto move = Move::read(record);
            if (move)
                training.moves[move->first] = move->second;
            return move.has_value();
        });
        onTraining("MOVE_POINTS", [](Training& training, const Record& record) {
            training.readPoints(record, 3);
            return true;
        });
        // Both replies carry the move's name in field 3 and the new points from field 4, and
        // differ in the flag. Points and mark are updated together, so no redraw shows one without
        // the other.
        for (const bool learned : {true, false}) {
            onTraining(learned ? "MOVE_LEARNED" : "MOVE_FORGOTTEN",
                       [learned](Training& training, const Record& record) {
                           training.readPoints(record, 4);
                           training.markLearned(record.text(3), learned);
                           return true;
                       });
        }
        onTraining("COMBO", [](Training& training, const Record& record) {
            training.combo.setSaved(record.list(3));
            return true;
        });
        // Just tells the player the outcome; the cached combo is not touched here. A count of zero
        // means the saved combo was erased.
        m_channel.on("COMBO_SAVED", [this](const Message& message) {
            const qint64 count = message.record().number(3);
            m_manager.module<textmessage::TextMessage>().displayGameMessage(
                count > 0 ? format("Combo salvo (%d golpes). Use o botao COMBO para ativar.", count)
                          : "Combo apagado.");
        });
        refusal("MOVE_ERROR", "[PokemonManager] Falha na Move.");
    }

    void wire() override
    {
        m_view["comboSave"].onClick([this] { comboSave(); });
        m_view["comboUndo"].onClick([this] { comboUndo(); });
        m_view["comboClear"].onClick([this] { comboClear(); });
    }

    void redraw() override
    {
        // Without a member an empty Training is drawn, so points, lists and combo bar need no
        // separate case for it.
        const Training training = member().exists() ? m_cache.training() : Training();
        drawStrip("movesPartyCard", ByPosition);
        drawTitle();
        drawPoints(m_view["movesSummary"], training);
        drawLists(training);
        updateComboBar(m_view["movesComboBar"], training);
    }

private:
    Color moveColor(const Move& move) const { return typeColor(typeOf(move.name).toLower()); }

    void drawIcon(const Widget& icon, const Move& move) const
    {
        m_manager.module<pokemonmoves::PokemonMoves>().applyMoveIcon(icon, move.name);
    }

    void drawTitle()
    {
        // A member out of its ball can neither learn nor forget, and the title, the lock text and
        // the row buttons all follow this flag.
        const bool out = member().isBeingUsed;
        write(m_view["movesPokemonName"], member().title());
        write(m_view["movesSubtitle"],
              out ? format("Guarde %s na pokebola para aprender ou esquecer Moves.",
                           member().name.isEmpty() ? QString("ESTE POKEMON") : member().name.toUpper())
                  : "Cada level ganho da 1 ponto de skill. Gaste os pontos para aprender Moves.",
              out ? tone::warning : Color::rgb(0x829abe));
        const Color color = !member().exists() ? tone::dim : out ? tone::warning : tone::ready;
        write(m_view["movesLockText"],
              !member().exists() ? "-"
              : out              ? "EM CAMPO - GUARDE"
                                 : "NA POKEBOLA - OK",
              color);
    }

    static void drawPoints(const Widget& card, const Training& training)
    {
        const qint64 free = training.freePoints();
        // The larger of the two, so the spent part fits the track even if the totals disagree: 25
        // spent of 20 gives a whole of 25.
        const qint64 whole = std::max(training.totalPoints, training.spentPoints);
        const qint64 all = std::ssize(training.moves);
        card.set("accent", free > 0 ? tone::gold : tone::idle);
        write(card["movesPoints"], free, free > 0 ? tone::highlight : tone::muted);
        write(card["movesPointsDetail"],
              format("%s DE %d", free == 1 ? "DISPONIVEL" : "DISPONIVEIS", training.totalPoints));
        write(card["movesPointsLegend"], format("GASTOS %d  -  LIVRES %d", training.spentPoints, free));
        // Gold marks a complete set. The check for more than zero moves keeps an empty list, 0 of
        // 0, from looking complete.
        write(card["movesLearnedCount"], format("%d / %d APRENDIDOS", training.learnedCount(), all),
              all > 0 && training.learnedCount() == all ? tone::gold : tone::ready);
        // The main fill shows the spent points and "extra" the free ones, both against the same
        // whole.
        card["movesPointsTrack"].setRatio(training.spentPoints, whole).set("extra", ratio(free, whole));
    }

    void drawLists(const Training& training)
    {
        // Sorted into two lists in the order of the map. `place` runs on across both: with the
        // second of three moves still to learn, the learned rows get 0 and 2 and the other gets 1.
        // Row ids built from it stay unique.
        std::vector<MoveRow> learned;
        std::vector<MoveRow> toLearn;
        int place = 0;
        for (const auto& [index, move] : training.moves)
            (move.unlocked ? learned : toLearn).push_back({place++, index, move});
        // The sizes are read before the vectors are moved into their lists below.
        write(m_view["movesColLearnedText"], format("APRENDIDOS (%d)", learned.size()));
        write(m_view["movesColToLearnText"], format("PARA APRENDER (%d)", toLearn.size()));
        m_view["movesList"].set("hasMoves", place > 0);
        // The note about missing moves needs a member; with none selected, an empty list says
        // nothing about moves.
        m_view["moveEmpty"].setVisible(member().exists() && place == 0);
        const auto bind = [this](const Widget& row, const MoveRow& entry) { drawRow(row, entry); };
        m_view["movesLearned"].setRows(std::move(learned), bind);
        m_view["movesToLearn"].setRows(std::move(toLearn), bind);
    }

    void drawRow(const Widget& row, const MoveRow& entry)
    {
        const Move& move = entry.move;
        const bool reached = member().level >= move.level;
        const bool tooLow = !move.unlocked && !reached;
        const bool affordable = m_cache.training().freePoints() >= move.cost;
        // The order decides. A learned move is "done" whatever the level, and a level too low
        // comes before the points: at level 20, a move of level 30 is "locked" even with enough
        // points. "waiting" means the level is reached but points are lacking.
        const QString look = move.unlocked ? "done" : tooLow ? "locked" : affordable ? "ready" : "waiting";
        row.setId(numbered("moveRow", entry.place)).set("look", look).set("typeColor", moveColor(move));
        drawIcon(row["moveIcon"], move);
        write(row["name"], move.name.toUpper());
        write(row["type"], typeOf(move.name));
        write(row["level"], format("LV %d", move.level), reached ? tone::soft : tone::warning);
        write(row["power"], move.power > 0 ? format("POT %d", move.power) : "")
            .setTooltip(move.power > 0 ? "Potencia do ataque" : "");
        write(row["cost"], format(move.cost > 1 ? "%d PTS" : "%d PT", move.cost),
              move.unlocked ? tone::dim
              : affordable  ? tone::gold
                            : tone::muted);
        // Level 15 toward a move of level 30 fills half the bar. It is shown just while the level
        // is too low.
        const double progress = ratio(member().level, move.level);
        drawBar(row["levelTrack"], progress, progressColor(progress)).setVisible(tooLow);
        // Has to come after the cost is written, because it blanks the cost of a taught move.
        drawAction(row, move, tooLow, affordable);
        drawComboMark(row, entry);
    }

    void drawAction(const Widget& row, const Move& move, bool tooLow, bool affordable)
    {
        const bool taught = move.isTaught();
        const Widget status = row["status"];
        // Taught moves come first: they cost no points and get no button. Then follow the missing
        // levels, the member being out of its ball, and last whether the move is learned or
        // affordable.
        if (taught) {
            write(status, move.teaching == Move::ByTm ? "TM" : "SKETCH", tone::blue);
            write(row["cost"], "");
        } else if (tooLow) {
            write(status, format("FALTAM %d LV", move.level - member().level), tone::warning);
        } else if (member().isBeingUsed) {
            write(status, "GUARDE", tone::warning);
        } else if (move.unlocked) {
            write(status, "APRENDIDO", tone::ready);
        } else {
            write(status, affordable ? "DISPONIVEL" : "SEM PONTOS", affordable ? tone::gold : tone::muted);
        }
        // Forgetting needs no free points, so a learned move's button depends on the ball alone,
        // while learning also needs enough points.
        write(row["actionButton"], move.unlocked ? "ESQUECER" : "APRENDER", move.unlocked ? tone::pink : tone::lime)
            .setVisible(!taught && !tooLow)
            .setEnabled(!member().isBeingUsed && (move.unlocked || affordable))
            .onClick([this, move] { onAction(move); });
    }

    /// The row may be older than the cache: the member may have left its ball, or spent its points, since.
    void onAction(const Move& move)
    {
        if (!member().exists() || member().isBeingUsed || move.isTaught())
            return;
        // Level and points are tested against the cache as it is now, not against what the row
        // showed.
        if (move.unlocked)
            forget(move.name);
        else if (member().level >= move.level && m_cache.training().freePoints() >= move.cost)
            learn(move.name);
    }

    void drawComboMark(const Widget& row, const MoveRow& entry)
    {
        // Steps are added through this icon, so leaving here keeps moves not yet learned out of
        // the combo.
        if (!entry.move.unlocked)
            return;
        // The places of this move in the combo as text; empty when it is not part of it, and the
        // badge then shows a plus.
        const QString positions = m_cache.training().combo.positions(entry.index);
        write(row["comboBadge"], positions.isEmpty() ? "+" : positions).setOn(!positions.isEmpty());
        row["iconBg"]
            .setTooltip(format("Clique para adicionar %s ao COMBO", entry.move.name.toUpper()))
            .onClick([this, index = entry.index] { comboAdd(index); });
    }

    void updateComboBar(const Widget& bar, const Training& training)
    {
        const Combo& combo = training.combo;
        const Widget status = bar["comboStatus"];
        if (!member().exists())
            write(status, "-", tone::hint);
        else if (combo.isDirty())
            write(status, "NAO SALVO", tone::warning);
        else if (combo.draft().isEmpty())
            write(status, "SEM COMBO", tone::hint);
        else
            write(status, format("SALVO (%d)", combo.draft().size()), tone::ready);
        bar["comboSave"].setEnabled(combo.isDirty());
        bar["comboUndo"].setEnabled(combo.isDirty());
        bar["comboClear"].setEnabled(!combo.draft().isEmpty());
        // The bar has a fixed COMBO_MAX cells; the array just supplies that number and its values
        // are ignored.
        bar["comboSteps"].fill("PMComboStep", std::array<int, COMBO_MAX>{},
                               [&](const Widget& cell, int, int step) { drawStep(cell, step + 1, training); });
    }

    void drawStep(const Widget& cell, int position, const Training& training)
    {
        const Combo::Steps& draft = training.combo.draft();
        // Positions count from 1 and the draft from 0. With 3 steps, position 3 reads draft[2] and
        // position 4 is an empty cell.
        const bool filled = position <= draft.size();
        // end() stands both for an empty cell and for a step whose move is not in the member's
        // list; `filled` tells them apart for the tooltip below.
        const auto found = filled ? training.moves.find(draft[position - 1]) : training.moves.end();
        const bool valid = found != training.moves.end();
        cell.setId(numbered("comboStep", position - 1)).setOn(valid);
        write(cell["num"], position);
        // The first step cannot go further left, nor the last one further right, so those arrows
        // are hidden.
        cell["left"].setVisible(valid && position > 1).onClick([this, position] { comboMove(position, -1); });
        cell["right"].setVisible(valid && position < draft.size()).onClick([this, position] {
            comboMove(position, 1);
        });

        const Widget box = cell["box"];
        // `found` may be end(), so it is read just when `valid` holds.
        box.setBorderColor(valid ? moveColor(found->second) : tone::faintLine);
        // Set whether or not the move is known, so a step with an invalid move can still be taken
        // out.
        box.onClick([this, position] { comboRemove(position); });
        if (valid) {
            box.setTooltip(format("%d. %s\nClique: tirar do combo", position, found->second.name.toUpper()));
            drawIcon(cell["icon"], found->second);
        } else {
            box.setTooltip(filled ? "Move invalido" : "Vazio - clique no icone de um move APRENDIDO");
        }
    }
};

} // namespace

std::unique_ptr<Page> makeMovesPage(PokemonManager& manager)
{
    return std::make_unique<MovesPage>(manager);
}

} // namespace velmo::manager
