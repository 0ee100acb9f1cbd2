/*
 * Turns Qt's key reports and written names into one form of KeyCombo, and that back into text.
 * Combinations are compared as plain values, so fromKey and parse must agree: both give a modifier
 * alone the key 0, and both mark a numeric pad digit with KeypadModifier. Modifiers and Names
 * serve reading and writing alike, so a change there affects both.
 */
#include "engine/ui/key_combo.h"

#include <QKeySequence>
#include <QStringList>

#include <array>

namespace velmo {
namespace {

struct Modifier {
    const char* name;
    Qt::KeyboardModifier flag;
    Qt::Key key;
};

// The order here is the order in which text writes them.
constexpr std::array<Modifier, 4> Modifiers{{{"Ctrl", Qt::ControlModifier, Qt::Key_Control},
                                             {"Meta", Qt::MetaModifier, Qt::Key_Meta},
                                             {"Alt", Qt::AltModifier, Qt::Key_Alt},
                                             {"Shift", Qt::ShiftModifier, Qt::Key_Shift}}};

/// Where our names differ from Qt's.
constexpr std::array<std::pair<const char*, Qt::Key>, 7> Names{{{"Enter", Qt::Key_Return},
                                                                {"Escape", Qt::Key_Escape},
                                                                {"PageUp", Qt::Key_PageUp},
                                                                {"PageDown", Qt::Key_PageDown},
                                                                {"Insert", Qt::Key_Insert},
                                                                {"Delete", Qt::Key_Delete},
                                                                {"Plus", Qt::Key_Plus}}};

/// What the numeric pad's 0 to 9 report while Num Lock is off.
constexpr std::array PadKeys{Qt::Key_Insert, Qt::Key_End,   Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Left,
                             Qt::Key_Clear,  Qt::Key_Right, Qt::Key_Home, Qt::Key_Up,       Qt::Key_PageUp};

bool equalNames(const QString& one, const char* other)
{
    return one.compare(QLatin1String(other), Qt::CaseInsensitive) == 0;
}

std::optional<KeyCombo> parseKey(const QString& name)
{
    for (const auto& modifier : Modifiers) {
        if (equalNames(name, modifier.name))
            return KeyCombo{modifier.flag};
    }
    for (const auto& [known, key] : Names) {
        if (equalNames(name, known))
            return KeyCombo{{}, key};
    }
    // "Numpad8" becomes KeypadModifier with Qt::Key_0 + 8, which is Qt::Key_8.
    if (name.size() == 7 && equalNames(name.first(6), "Numpad") && name.back().isDigit())
        return KeyCombo{Qt::KeypadModifier, Qt::Key_0 + name.back().digitValue()};
    // Qt's codes for letters are those of the capitals, so "a" and "A" both give 0x41.
    if (name.size() == 1)
        return KeyCombo{{}, name.front().toUpper().unicode()};
    // Takes names such as "F5". An empty name makes a sequence of 0 keys and fails.
    const QKeySequence sequence = QKeySequence::fromString(name);
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
        return std::nullopt;
    return KeyCombo{{}, sequence[0].key()};
}

} // namespace

KeyCombo KeyCombo::fromKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Read before the mask below strips the flag.
    const bool onPad = modifiers.testFlag(Qt::KeypadModifier);
    modifiers &= Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier | Qt::ShiftModifier;
    // The press of Ctrl itself gets the Ctrl flag whether or not Qt reported it, and so equals
    // what parse makes of "Ctrl".
    for (const auto& modifier : Modifiers) {
        if (key == modifier.key)
            return {modifiers | modifier.flag};
    }
    // With Num Lock off, the pad's Up is at index 8 and becomes Numpad8; an Up without the pad
    // flag stays Up.
    if (const auto pad = std::ranges::find(PadKeys, key); onPad && pad != PadKeys.end())
        key = Qt::Key_0 + int(pad - PadKeys.begin());
    if (onPad && key >= Qt::Key_0 && key <= Qt::Key_9)
        return {modifiers | Qt::KeypadModifier, key};
    // Other pad keys lose the flag, so the pad's Enter equals Return. Shift+Tab arrives as Backtab
    // and is kept as Shift with Tab.
    return {modifiers, key == Qt::Key_Enter ? Qt::Key_Return : key == Qt::Key_Backtab ? Qt::Key_Tab : key};
}

std::optional<KeyCombo> KeyCombo::parse(const QString& text)
{
    KeyCombo combo;
    // A "+" only separates: "Ctrl++" leaves empty names and fails, so that key is written "Plus".
    for (const QString& name : text.split(u'+')) {
        const auto part = parseKey(name.trimmed());
        if (!part || (part->key && combo.key))
            return std::nullopt;
        // At most one of the two keys is not 0, and max picks it.
        combo = {combo.modifiers | part->modifiers, std::max(combo.key, part->key)};
    }
    return combo;
}

QString KeyCombo::text() const
{
    QStringList names;
    for (const auto& modifier : Modifiers) {
        if (modifiers.testFlag(modifier.flag))
            names << modifier.name;
    }
    // Our names go first, so Return is written "Enter" and not as Qt calls it.
    const auto named = std::ranges::find_if(Names, [this](const auto& entry) { return entry.second == key; });
    if (named != Names.end())
        names << named->first;
    else if (key)
        names << (modifiers.testFlag(Qt::KeypadModifier) ? "Numpad" : "") + QKeySequence(key).toString();
    return names.join(u'+');
}

KeyCombo KeyCombo::with(Qt::KeyboardModifiers held) const
{
    // The pad flag belongs to the key: Shift+Numpad8 with nothing held is still Numpad8.
    return {held | (modifiers & Qt::KeypadModifier), key};
}

} // namespace velmo
