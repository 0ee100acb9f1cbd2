#pragma once

#include <QString>

#include <optional>

namespace velmo {

/// A key with its modifiers, written as "Ctrl+Meta+Alt+Shift+Key". Modifiers alone are a combination too.
struct KeyCombo {
    /// `Qt::KeypadModifier` tells "Numpad8" from "8" and from "Up".
    Qt::KeyboardModifiers modifiers;
    int key = 0;

    /// From what Qt reports.
    static KeyCombo fromKey(int key, Qt::KeyboardModifiers modifiers);
    /// Takes the modifiers in any order, and any letter case.
    static std::optional<KeyCombo> parse(const QString& text);

    QString text() const;
    /// The same key with these modifiers in place of its own.
    KeyCombo with(Qt::KeyboardModifiers held) const;
    bool operator==(const KeyCombo&) const = default;
};

} // namespace velmo
