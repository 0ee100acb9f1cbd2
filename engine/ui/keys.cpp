/*
 * Turns Qt key events into calls of bound handlers. The combination is worked out in handle, press
 * and release keep m_held in step with the keys that are down, and dispatch offers the combination
 * to the owners from listeners, from the focused widget outwards. Repeats come from the scheduler,
 * so an owner can set its own pace. Handlers may bind, release keys or move the focus as they run,
 * so dispatch walks a copy of the bindings and m_held is checked again after it.
 */
#include "engine/ui/keys.h"

#include "engine/core/log.h"
#include "engine/ui/focus.h"
#include "engine/ui/widget_state.h"

#include <QKeyEvent>

namespace velmo {
namespace {

constexpr Millis FirstRepeat = 400ms;
constexpr Millis LaterRepeats = 50ms;

bool isCharacter(const KeyCombo& combo)
{
    // Qt numbers the keys that type nothing from Key_Escape on. Key 0, a modifier alone, is no
    // character either.
    return combo.key != 0 && combo.key < Qt::Key_Escape && !(combo.modifiers & (Qt::ControlModifier | Qt::AltModifier));
}

/// What a field keeps even when it leaves the arrows, the numeric pad and the Ctrl keys to its parents.
bool isTypedInto(const KeyCombo& combo, const Widget& field)
{
    const bool types = isCharacter(combo) && !combo.modifiers.testFlag(Qt::KeypadModifier);
    return (types || combo.key == Qt::Key_Backspace) && field.item()->inherits("QQuickTextInput");
}

/// Whether a field or a list with the focus needs this key for itself.
bool isEditingKey(const KeyCombo& combo, const Widget& field)
{
    const int key = combo.key;
    // Only an editable multi-line field needs Return; elsewhere it is left to the bindings.
    if (key == Qt::Key_Return)
        return field.item()->inherits("QQuickTextEdit") && !field.get("readOnly").toBool();
    if ((key >= Qt::Key_Home && key <= Qt::Key_PageDown) || key == Qt::Key_Backspace || key == Qt::Key_Delete)
        return true;
    // The limit keeps the cast from wrapping: key 0x141 would turn into 0x41, an "A".
    if (combo.modifiers == Qt::ControlModifier)
        return key < 128 && QByteArrayView("ACVXZ").contains(char(key));
    return isCharacter(combo);
}

bool isWindow(const std::optional<Widget>& owner)
{
    const WidgetState* state = owner ? WidgetState::find(*owner) : nullptr;
    return state && state->isWindow;
}

} // namespace

Subscription Keys::bind(const QString& combo, KeyHandler handler, std::optional<Widget> owner, KeyPhase phase)
{
    const auto parsed = KeyCombo::parse(combo);
    if (!parsed) {
        log::warning("Unknown key combination '%s'", combo);
        return {};
    }
    // Ended bindings stay in the list until the next bind, so dispatch has to check for them too.
    std::erase_if(m_bindings, [](const auto& binding) { return !binding->active(); });
    const auto binding = m_bindings.emplace_back(std::make_shared<Binding>(std::move(handler)));
    binding->combo = *parsed;
    binding->phase = phase;
    binding->owner = std::move(owner);
    return Ticket{binding};
}

void Keys::setModifiers(Qt::KeyboardModifiers modifiers)
{
    m_modifiers = KeyCombo::fromKey(0, modifiers).modifiers;
}

bool Keys::isHeld(const QString& key) const
{
    const auto wanted = KeyCombo::parse(key);
    // Modifiers are left out, so W held with Shift counts as "W". A name that does not parse
    // equals nothing.
    return std::ranges::any_of(m_held, [&](const auto& held) { return held.second.combo.with({}) == wanted; });
}

bool Keys::handle(const QKeyEvent& event)
{
    // The scan code pairs a release with its press even when Shift changed in between and Qt now
    // reports another key.
    const quint32 code = event.nativeScanCode() ? event.nativeScanCode() : quint32(event.key());
    // The system's repeats run no handler and only report whether the first press was used.
    if (event.isAutoRepeat())
        return m_held.contains(code) && m_held.at(code).usedUp;

    const KeyCombo combo = KeyCombo::fromKey(event.key(), event.modifiers());
    setModifiers(combo.modifiers);
    if (event.type() == QEvent::KeyPress)
        return press(code, combo);
    // A modifier's own flag is in the combination on its release too. Letting go of Ctrl with
    // Shift held gives Ctrl+Shift, and this leaves Shift.
    if (combo.key == 0)
        m_modifiers &= ~KeyCombo::fromKey(event.key(), {}).modifiers;
    return release(code);
}

bool Keys::press(quint32 code, const KeyCombo& combo)
{
    m_focus.restore();
    // Counts as used until dispatch has decided, so a captured key stays used for its repeats and
    // its release.
    m_held[code] = {combo, true};
    bool captured = false;
    guarded([&] { captured = capture(combo); });
    if (captured)
        return true;

    const Outcome outcome = dispatch(combo, {KeyPhase::Down, KeyPhase::Press});
    if (m_held.contains(code)) {
        m_held.at(code).usedUp = outcome.handled;
        if (outcome.repeat)
            repeatAfter(code, *outcome.repeat > 0ms ? *outcome.repeat : FirstRepeat);
    }
    return outcome.handled;
}

void Keys::repeatAfter(quint32 code, Millis delay)
{
    // Takes the modifiers held now, not those of the press. A keyRepeat of 0 waits 400 ms and then
    // 50 each time; one of 200 waits 200 throughout. If no Press binding matches, the last pace
    // goes on.
    m_held.at(code).repeat = m_scheduler.after(delay, [this, code, delay] {
        const Outcome outcome = dispatch(m_held.at(code).combo.with(m_modifiers), {KeyPhase::Press});
        const Millis pace = outcome.repeat.value_or(delay);
        if (m_held.contains(code))
            repeatAfter(code, pace > 0ms ? pace : LaterRepeats);
    });
}

bool Keys::release(quint32 code)
{
    // Taken out first, so handlers no longer see the key as held. The press's combination is used,
    // even if its modifiers went up earlier.
    const auto held = m_held.extract(code);
    if (!held)
        return false;
    const KeyCombo combo = held.mapped().combo;
    dispatch(combo, {KeyPhase::Up});
    // After Ctrl+A, an Up binding on "A" fires as well. A modifier alone is left out, as nothing
    // would remain of it.
    if (combo.key != 0 && combo.with({}) != combo)
        dispatch(combo.with({}), {KeyPhase::Up});
    return held.mapped().usedUp;
}

void Keys::releaseAll()
{
    m_modifiers = {};
    while (!m_held.empty())
        release(m_held.begin()->first);
}

std::vector<std::optional<Widget>> Keys::listeners(const KeyCombo& combo) const
{
    const Widget focused = m_focus.current();
    const Widget locked = m_focus.locked();
    const WidgetState* state = WidgetState::find(focused);
    // A key that the field needs goes to it alone, not to its parents or to bindings without an
    // owner.
    if (state && (state->takesKeys ? isEditingKey(combo, focused) : isTypedInto(combo, focused)))
        return {focused};

    std::vector<std::optional<Widget>> owners;
    for (QQuickItem* item = focused.item(); item; item = item->parentItem()) {
        owners.emplace_back(Widget(item));
        // The lock ends the chain, which also shuts out the bindings without an owner.
        if (item == locked.item())
            return owners;
    }
    owners.emplace_back(std::nullopt);
    return owners;
}

Keys::Outcome Keys::dispatch(const KeyCombo& combo, std::initializer_list<KeyPhase> phases)
{
    Outcome outcome;
    const auto bindings = m_bindings;
    for (const auto& owner : listeners(combo)) {
        auto strongest = KeyHandler::Result::Ignored;
        for (const KeyPhase phase : phases) {
            for (const auto& binding : bindings) {
                if (binding->combo != combo || binding->phase != phase || binding->owner != owner || !binding->active())
                    continue;
                // The innermost owner with a Press binding sets the pace. It is read before the
                // handler runs, which may destroy the owner.
                if (phase == KeyPhase::Press && !outcome.repeat)
                    outcome.repeat = Millis(owner ? WidgetState::of(*owner)->keyRepeat : 0);
                // One owner's bindings all get their turn, even after one claims the key; Claimed
                // only keeps it from the owners further out.
                guarded([&] { strongest = std::max(strongest, binding->handler()); });
            }
        }
        // Only a first press closes a window, since repeats send Press alone and releases send Up.
        // Claiming the key leaves outer windows open.
        if (strongest == KeyHandler::Result::Ignored && combo == KeyCombo{{}, Qt::Key_Escape}
            && *phases.begin() == KeyPhase::Down && isWindow(owner)) {
            owner->close();
            strongest = KeyHandler::Result::Claimed;
        }
        outcome.handled |= strongest != KeyHandler::Result::Ignored;
        if (strongest == KeyHandler::Result::Claimed)
            break;
    }
    return outcome;
}

} // namespace velmo
