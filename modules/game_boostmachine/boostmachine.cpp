/*
 * Shows the boost machine that the server opens, lets the player choose a target level and sends
 * it for confirmation. A "BM" message replaces m_machine; the buttons then change only m_target
 * and call update(), which redraws the costs and button states from the two. After a confirmation
 * m_waiting blocks the buttons until a new machine, "DONE" or a text message arrives. update()
 * dereferences m_machine, so each caller has to make sure that there is one.
 */
#include "game_boostmachine/boostmachine.h"

#include "engine/ui/creature_widget.h"
#include "engine/ui/item_widget.h"
#include "engine/ui/palette.h"

VELMO_MODULE(game_boostmachine, velmo::boostmachine::BoostMachine)

namespace velmo::boostmachine {
namespace {

constexpr int OPCODE = 126;
constexpr Color Affordable = Color::rgb(0x7dff8a);

} // namespace

void BoostMachine::init()
{
    m_channel = scope().channel(OPCODE, SinglePart, OneRecord);
    m_channel.on("BM", [this](const Message& message) { open(Machine::read(message.record())); });
    m_channel.on("DONE", [this](const Message&) { close(); });
    m_window = scope().window("boostmachine", [this](const Widget& window) { wire(window); });
    scope().onGameEnd([this] { close(); });
    // A refusal may come as a bare text, with neither a new machine nor DONE: the wait ends with it.
    scope().on(game().textMessage, [this](MessageMode, const QString&) {
        if (std::exchange(m_waiting, false) && m_machine)
            update();
    });
}

void BoostMachine::wire(const Widget& window)
{
    window.onClose([this] { hide(); });
    window["minus"].onClick([this] { step(-1); });
    window["plus"].onClick([this] { step(1); });
    window["plus5"].onClick([this] { step(5); });
    window["maxButton"].onClick([this] {
        if (!m_machine || m_waiting)
            return;
        // Goes to the highest level that the stones reach, or to the maximum when they reach none
        // above the current. With current 10, reach 10 and maximum 50 the target is 50, and the
        // costs show what is missing.
        m_target = m_machine->clamp(m_machine->reach > m_machine->current ? m_machine->reach : m_machine->maximum);
        update();
    });
    window["confirmButton"].onClick([this] {
        if (!m_machine || m_waiting)
            return;
        // Set before update(), which then disables the buttons; the test above drops further
        // clicks during the wait.
        m_waiting = true;
        m_channel.send("CONFIRM", m_target);
        update();
    });
}

// The player's way out, which tells the server. "DONE" and the end of the game call close()
// directly, so they send no "CLOSE".
void BoostMachine::hide()
{
    if (!m_window.isVisible())
        return;
    close();
    m_channel.send("CLOSE");
}

void BoostMachine::close()
{
    m_window.hide();
    // Without a machine the button handlers return at once.
    m_machine.reset();
    m_waiting = false;
}

void BoostMachine::open(const Machine& machine)
{
    m_machine = machine;
    m_waiting = false;
    // The target always starts from the new machine, so a choice made on the previous one does not
    // carry over.
    m_target = machine.firstTarget();
    CreatureWidget(m_window["poke"]).setOutfit({.type = quint16(machine.lookType)});
    m_window["pokeName"].setText(machine.name);
    m_window["boostNow"].setText(format("Boost atual: +%d  (maximo +%d)", machine.current, machine.maximum));
    ItemWidget(m_window["stoneItem"]).setItemId(machine.stoneId);
    m_window["stoneInfo"].setText(format("%sx %s", machine.stones, machine.stoneName));
    update();
    m_window.show();
}

void BoostMachine::step(qint64 by)
{
    if (!m_machine || m_waiting)
        return;
    // Steps stop at the bounds: with maximum 50, five up from 48 gives 50, and one down from
    // current + 1 stays there.
    m_target = m_machine->clamp(m_target + by);
    update();
}

void BoostMachine::update()
{
    const Machine& machine = *m_machine;
    m_target = machine.clamp(m_target);
    // From +4 to +6 the levels cost 7 and 8 stones, so 15 are needed. With 12 in the machine none
    // are left over and 3 are missing.
    const qint64 need = stonesNeeded(machine.current, m_target);
    const qint64 stones = machine.stones;
    const bool affordable = need <= stones;

    m_window["targetLabel"].setText(format("+%d  ->  +%d", machine.current, m_target));
    m_window["calc1"]
        .setText(format("Stones gastas: %s  (tem %s)", need, stones))
        .setColor(affordable ? Affordable : palette::alarm);
    m_window["calc2"].setText(format("Sobram na maquina: %s", std::max<qint64>(0, stones - need))
                              + (affordable ? QString() : format("   |   faltam %s", need - stones)));
    m_window["calc3"].setText(format("Status (HP, Atk, Def, Sp.Atk, Sp.Def): +%s%%  ->  +%s%%",
                                     machine.current * machine.bonus, m_target * machine.bonus));
    // The next level counts from the chosen target, not from the current boost. From the maximum
    // on there is none, so the line shows the maximum at a cost of 0.
    const bool below = m_target < machine.maximum;
    m_window["calc4"].setText(format("Proximo nivel (+%d) custa %s stones", below ? m_target + 1 : machine.maximum,
                                     below ? levelCost(m_target + 1) : 0));
    m_window["calc5"].setText(
        format("Com essas stones da para ir ate +%d  (maximo +%d)", machine.reach, machine.maximum));

    // At its maximum the Pokemon is offered one level more all the same: the server decides.
    const QString offer = affordable ? format("Confirmar +%d", m_target) : QString("Faltam stones");
    m_window["confirmButton"]
        .setText(m_waiting ? QString("Aguardando a maquina...") : offer)
        .setEnabled(affordable && !m_waiting);
    // current + 1 is the lowest target that clamp() gives, so there is nothing below it to step
    // to.
    m_window["minus"].setEnabled(m_target > machine.current + 1 && !m_waiting);
    m_window["plus"].setEnabled(below && !m_waiting);
    m_window["plus5"].setEnabled(below && !m_waiting);
    m_window["maxButton"].setEnabled(!m_waiting);
}

} // namespace velmo::boostmachine
