#pragma once

#include "engine/core/event.h"
#include "engine/core/scheduler.h"
#include "engine/ui/key_combo.h"
#include "engine/ui/widget.h"

#include <map>

class QKeyEvent;

namespace velmo {

class Focus;

enum class KeyPhase {
    Down,
    /// Of the bare key whatever modifiers are held by then, or of exactly the combination.
    Up,
    /// When it goes down, and again at every repeat.
    Press,
};

/// A handler that returns nothing has handled the key: other bindings still run, but it is not typed.
/// One that returns a bool either claims it (true) from the widget's parents or ignores it (false).
class KeyHandler {
public:
    enum class Result { Ignored, Handled, Claimed };

    template<std::invocable Handler>
    KeyHandler(Handler handler)
        : m_run([handler = std::move(handler)]() mutable {
              if constexpr (std::is_void_v<std::invoke_result_t<Handler&>>)
                  return handler(), Result::Handled;
              else
                  return handler() ? Result::Claimed : Result::Ignored;
          })
    {}

    Result operator()() const { return m_run(); }

private:
    std::function<Result()> m_run;
};

/// Routes keys to bindings: first those on the focused widget, then on each of its parents, last those
/// of the whole client. What none handles goes to the focused field.
class Keys {
public:
    Keys(Scheduler& scheduler, Focus& focus) : m_scheduler(scheduler), m_focus(focus) {}

    /// Without an owner, the binding is the whole client's.
    Subscription bind(const QString& combo, KeyHandler handler, std::optional<Widget> owner = {},
                      KeyPhase phase = KeyPhase::Down);

    /// Sees each key that goes down before any binding does. A link that answers true takes it.
    Hook<bool(const KeyCombo&)> capture{[](const KeyCombo&) { return false; }};

    Qt::KeyboardModifiers modifiers() const { return m_modifiers; }
    void setModifiers(Qt::KeyboardModifiers modifiers);
    /// Whatever the modifiers.
    bool isHeld(const QString& key) const;

    /// True when the event is used up.
    bool handle(const QKeyEvent& event);
    /// The window lost the keyboard, so the releases will never come.
    void releaseAll();

private:
    struct Binding : Link {
        Binding(KeyHandler handler) : handler(std::move(handler)) {}
        bool active() const override { return Link::active() && (!owner || *owner); }

        KeyHandler handler;
        KeyCombo combo;
        KeyPhase phase = KeyPhase::Down;
        std::optional<Widget> owner;
    };

    struct HeldKey {
        KeyCombo combo;
        bool usedUp = false;
        Timer repeat;
    };

    struct Outcome {
        bool handled = false;
        /// The pace that the innermost press binding asks for, when there is one.
        std::optional<Millis> repeat;
    };

    bool press(quint32 code, const KeyCombo& combo);
    bool release(quint32 code);
    void repeatAfter(quint32 code, Millis delay);
    /// The owners whose bindings may hear this key, innermost first.
    std::vector<std::optional<Widget>> listeners(const KeyCombo& combo) const;
    Outcome dispatch(const KeyCombo& combo, std::initializer_list<KeyPhase> phases);

    Scheduler& m_scheduler;
    Focus& m_focus;
    std::vector<std::shared_ptr<Binding>> m_bindings;
    /// By scan code, because Shift changes what Qt calls a key while it is held.
    std::map<quint32, HeldKey> m_held;
    Qt::KeyboardModifiers m_modifiers;
};

} // namespace velmo
